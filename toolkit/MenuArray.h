// SPDX-License-Identifier: GPL-3.0-or-later
// A menu array: entries side by side on the form's menu bar, without
// submenus. A click runs Click with the entry's index.
#pragma once

#include <QString>
#include <functional>
#include <map>

class QAction;

namespace tk {

class Form;

class MenuArray
{
public:
    MenuArray(Form &form, const QString &name);

    void add(int index, const QString &caption);
    QString Caption(int index) const;
    QAction *action(int index) const;
    std::vector<int> indexes() const;

    std::function<void(int index)> Click;

private:
    Form &m_form;
    QString m_name;
    std::map<int, QAction *> m_entries;
};

} // namespace tk
