#include "MessageBox.h"
#include "Platform.h"

#include <QApplication>
#include <QMessageBox>

namespace tk {

void installMessageBox()
{
    setDefaultMsgBox([](const QString &text, int style, const QString &title) {
        QMessageBox box(style == vbCritical ? QMessageBox::Critical : QMessageBox::NoIcon, title, text,
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    });
}

} // namespace tk
