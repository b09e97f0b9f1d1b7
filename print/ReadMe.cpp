/*
 * The read-me window and the code that fills it. Read_Me_Show builds the window once, keeps it in
 * ReadMeForm, makes it the drawing target PubObj and writes every entry of kLines through
 * Print_Msg from a fixed start. The menu's back entry and the window's close control both go
 * through Unload, which clears ReadMeForm, returns PubObj to MainForm, schedules the window's
 * deletion and shows MainForm again. The print entry makes this window PubObj before Print_Page
 * runs. The destructor clears ReadMeForm and PubObj only where they still point at this window.
 */
#include "ReadMe.h"
#include "PrintPage.h"
#include "app/Form1.h"
#include "toolkit/Units.h"

using namespace Mod_Pub_1;

namespace {

// One entry of the explanation, written in order through Print_Msg.
struct Line {
    float code; // colour code: 0 black, 1 red, 3 blue, negative bold
    float gap;  // >= 0 a new line that far below, < 0 on the same line
    const char *text;
};

// The explanation, written at 11 points, then (from line 16) at 9 points.
constexpr Line kLines[] = {
    {-3, 0, "パソコン上で脳のKirimoをするプログラム です"},
    {1, 7, "ストップウオッチ機能 が付いています。"},
    {0, 2.5f, "計算の１問あたり所要時間と、訂正の１問あたり所要時間を表示します。"},
    {1, 7, "計算時のミスをした答えが判ります。"},
    {0, 2, "計算の所要時間は 各人の能力として 評価されます。"},
    {0, 2, "然し いくら早くても 答えが間違っていてはだめです。"},
    {1, 7, "筆算の場合は"},
    {0, -5, "正解表と照合するか、正解表がない時はもう一度全問見直す必要があります。"},
    {1, 7, "パソコンの場合は"},
    {0, -5, "ミスをした答えは赤色でアンダ－ライン付きで表示します。"},
    {0, 7, "カラ－プリンタでないプリンタでも、"},
    {0, -3, "計算時のミスをした答えにはアンダ－ラインが付きます。"},
    {0, 2.5f, "ミスの多い人は、どんな傾向でミスをしやすいが判ります。"},
    {0, 2.5f, "結果は必ずプリントして保管して下さい　成長の記録になります。"},
    {0, 2.5f, "片面の上下を反対にプリントし裏面も同様にプリントすれば、A4 １枚で４個印刷できます。"},
    {1, 10,
     "プログラムの実行結果につきましては、万一障害等が発生しても、"
     "私は一切の責任を負いません。あらかじめご承知おき下さい"},
    {3, 3, "勝手ですが、計算ミスや不具合を発見された時は、お手数ですが 下記までご連絡下さい お願いします。"},
    {-1, 3, "連絡先"},
    {0, -5, nullptr}, // the contact line
};

} // namespace

// The two rules and the menu are built with the window. Its close control goes through Unload like
// the back entry.
Form_Read_Me::Form_Read_Me()
    : tk::Form(QStringLiteral("Form_Read_Me")),
      lblGamenSize(*this, QStringLiteral("lblGamenSize")),
      lblL_Moji(*this, QStringLiteral("lblL_Moji")),
      Line2(*this, QStringLiteral("Line2"), 11580, 0, 11580, 14520, tk::RGB(128, 255, 255)),
      Line1(*this, QStringLiteral("Line1"), 0, 0, 11605, 0, tk::RGB(0, 0, 255)),
      mnu_Form_Read_Me(*this, QStringLiteral("mnu_Form_Read_Me"))
{
    setCaption(QStringLiteral("Read Me"));
    Move(60, 630, 19080, 14550);

    lblGamenSize.setCaption(QStringLiteral("画面の領域は、1024 X 768 ﾋﾟｸｾﾙ を使用して下さい。"));
    lblGamenSize.setForeColor(tk::RGB(0, 192, 0));
    lblGamenSize.setBackStyle(0);
    lblGamenSize.setFontSize(8.25);
    lblGamenSize.setAutoSize(true);
    lblGamenSize.Move(tk::twipsToMm(7140), tk::twipsToMm(60));

    lblL_Moji.setVisible(false);
    lblL_Moji.setAutoSize(true);
    lblL_Moji.Move(tk::twipsToMm(13140), tk::twipsToMm(1320));

    mnu_Form_Read_Me.add(0, QStringLiteral("(ﾒﾆｭ-ﾊﾞｰ)"));
    mnu_Form_Read_Me.add(1, QStringLiteral("        <--- 戻る"));
    mnu_Form_Read_Me.add(2, QStringLiteral("     印刷"));
    mnu_Form_Read_Me.add(3, QStringLiteral("     終了"));
    mnu_Form_Read_Me.Click = [this](int index) { mnu_Form_Read_Me_Click(index); };

    // The window's own close control goes back, like the back entry.
    onClose = [this] { Unload(); };
}

// Shared pointers are cleared only while they still point at this window, so deleting it never
// leaves them dangling.
Form_Read_Me::~Form_Read_Me()
{
    if (ReadMeForm == this)
        ReadMeForm = nullptr;
    if (PubObj == this)
        PubObj = MainForm;
}

// The window is shown before its caption and size are set. Move here replaces the position given
// in the constructor.
void Form_Read_Me::Form_Load()
{
    PubObj = this;
    Show();
    setCaption(QStringLiteral("C:\\ZW\\") + ProgName + QStringLiteral("    Form_Read_Me") +
               QString(20, QLatin1Char(' ')) + OwnerLabel);
    Move(0, 0, 30000, 20000);
    lblL_Moji.setLeft(500);
}

void Form_Read_Me::mnu_Form_Read_Me_Click(int Index)
{
    switch (Index) {
    case 1:
        Unload();
        break;
    case 2:
        lblGamenSize.setVisible(false);
        // This window, even if a level was chosen on the main window meanwhile.
        PubObj = this;
        Print_Page();
        break;
    case 3:
        tk::End();
    default:
        break;
    }
}

// ReadMeForm is cleared first, so the next Read_Me_Show builds a new window instead of using this
// one, which deleteLater removes.
void Form_Read_Me::Unload()
{
    if (ReadMeForm == this)
        ReadMeForm = nullptr;
    PubObj = MainForm;
    hide();
    deleteLater();
    if (MainForm)
        MainForm->Show();
}

namespace Mod_Pub_1 {

void Read_Me_Show()
{
    if (!ReadMeForm) {
        ReadMeForm = new Form_Read_Me;
        // Closing does not delete the window. Unload deletes it itself.
        ReadMeForm->setAttribute(Qt::WA_DeleteOnClose, false);
        ReadMeForm->Form_Load();
    }
    PubObj = ReadMeForm;
    ReadMeForm->Show();
    ReadMeForm->lblL_Moji.setForeColor(static_cast<qint64>(Color_No(0)));

    // Each call writes the whole text again from 10, 8 at 11 points. The first entry, bold with
    // colour code 3, starts at PrintY = 8 + H_Moji(11) (3.2) + 0 = 11.2.
    PrintX = 10;
    PrintY = 8;
    PrintSize = 11;
    int n = 0;
    for (const Line &line : kLines) {
        // n counts entries from 1, so the 16th entry and all after it are written at 9 points.
        if (++n == 16)
            PrintSize = 9;
        // The entry with no text is the contact line, built from ContactAddress.
        const QString text = line.text ? QString::fromUtf8(line.text)
                                       : QStringLiteral("e-mail : ") + ContactAddress();
        Print_Msg(line.code, line.gap, text);
    }
}

} // namespace Mod_Pub_1
