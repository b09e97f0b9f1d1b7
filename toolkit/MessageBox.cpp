// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"
#include "Platform.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace tk {

void installDialogs()
{
    // Replaces the three hooks with dialogs parented to whatever window is active at the time they
    // open, possibly none; each blocks in exec until answered.
    setDefaultDialogs(
        [](const QString &text, int style, const QString &title) {
            // Only vbCritical gets an icon; any other style shows none, with a single Ok button.
            QMessageBox box(style == vbCritical ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                            QMessageBox::Ok, QApplication::activeWindow());
            box.exec();
        },
        [](const QString &text, const QString &title, const QString &yes, const QString &no) {
            // Buttons captioned in the drill's own words: the standard ones
            // would read "Yes" and "No" without Qt's translations.
            QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, QApplication::activeWindow());
            // The yes button is the default, so Enter answers yes; every other outcome returns
            // false.
            QPushButton *yesButton = box.addButton(yes, QMessageBox::AcceptRole);
            box.addButton(no, QMessageBox::RejectRole);
            box.setDefaultButton(yesButton);
            box.exec();
            return box.clickedButton() == yesButton;
        },
        [](const QString &title, const QString &proposed, const QString &filter) {
            // The user cancelling gives an empty string.
            return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, proposed, filter);
        });
}

} // namespace tk
