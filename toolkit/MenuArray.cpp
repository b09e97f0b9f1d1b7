// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuArray.h"
#include "Form.h"

#include <QAction>
#include <QMenuBar>

namespace tk {

MenuArray::MenuArray(Form &form, const QString &name) : m_form(form), m_name(name) {}

void MenuArray::add(int index, const QString &caption)
{
    // Captions are shown as written: blanks kept, no mnemonics.
    QString text = caption;
    // Doubling each ampersand makes Qt show it literally rather than underline the next letter:
    // "A&B" becomes "A&&B" and reads "A&B".
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction *action = m_form.menuBar()->addAction(text);
    // The array's name joined to the index, so name "mnu" with index 3 gives "mnu_3".
    action->setObjectName(QStringLiteral("%1_%2").arg(m_name).arg(index));
    // The action is the context, so the handler goes with it; input is settled before Click runs.
    QObject::connect(action, &QAction::triggered, action, [this, index] {
        m_form.settleInput();
        if (Click)
            Click(index);
    });
    // Adding an index twice replaces the map entry, while the earlier action stays on the bar.
    m_entries[index] = action;
}

QString MenuArray::Caption(int index) const
{
    const auto it = m_entries.find(index);
    return it == m_entries.end() ? QString() : it->second->text();
}

QAction *MenuArray::action(int index) const
{
    const auto it = m_entries.find(index);
    return it == m_entries.end() ? nullptr : it->second;
}

std::vector<int> MenuArray::indexes() const
{
    std::vector<int> result;
    // The map keeps its keys sorted, so the indexes come out ascending.
    for (const auto &e : m_entries)
        result.push_back(e.first);
    return result;
}

} // namespace tk
