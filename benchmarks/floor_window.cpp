// SPDX-License-Identifier: GPL-3.0-or-later
// The least a Qt Widgets program needs to show what the drill's window opens
// with: a menu bar, a label in the window font, and a line edit. The start-up
// benchmark measures the drill against it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    for (const char *entry : {"(ﾒﾆｭｰ ﾊﾞｰ)", "        Sample", "        印刷", "        終了", "        1度は読んで下さい"})
        window.menuBar()->addAction(QString::fromUtf8(entry));
    auto *surface = new QWidget;
    auto *label = new QLabel(QStringLiteral("ﾚﾍﾞﾙ を 指定して下さい"), surface);
    label->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    auto *edit = new QLineEdit(surface);
    edit->move(0, 40);
    window.setCentralWidget(surface);
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    return app.exec();
}
