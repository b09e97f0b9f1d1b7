#include "TextPlacement.h"
#include "NumberHelpers.h"
#include "Palette.h"
#include "app/Mod_Pub_1.h"
#include "toolkit/Form.h"
#include "toolkit/Label.h"

#include <cmath>

namespace Mod_Pub_1 {

float PrintX = 0;
float PrintY = 0;
float PrintSize = 0;
float PrintEndX = 0;

namespace {

qint64 colourOfCode(float code)
{
    const double a = std::fabs(code);
    if (std::isnan(a))
        return static_cast<qint64>(Color_No(9));
    if (a >= 10)
        return static_cast<qint64>(std::fmod(a, 16777216.0)); // the code is the colour value
    const short n = static_cast<short>(a);
    if (n < 1 || n == 9)
        return static_cast<qint64>(Color_No(9));
    return static_cast<qint64>(Color_No(n));
}

} // namespace

void Print_XY(float code, float x, float y, float size, const QString &text)
{
    if (size == 0)
        size = 10;
    if (std::fabs(size) < 8)
        size = 8;
    const float h = H_Moji(std::fabs(size));
    if (!PubObj)
        return;
    tk::Form &form = *PubObj;
    form.ForeColor = colourOfCode(code);
    const double keptSize = form.FontSize;
    form.FontSize = std::fabs(size);
    form.FontUnderline = size < 0;
    form.FontBold = code < 0;
    form.CurrentX = x;
    form.CurrentY = y - h;
    form.Print(text);
    form.FontSize = keptSize;
    form.ForeColor = tk::kWindowText;
    form.FontUnderline = false;
    form.FontBold = false;
}

void Print_Msg(float code, float gap, const QString &text)
{
    if (PrintX == 0)
        PrintX = 150;
    if (PrintY == 0)
        PrintY = 10;
    if (PrintSize == 0)
        PrintSize = 10;
    QString t = text;
    if (t.startsWith(QLatin1String("UL"))) {
        PrintSize = -PrintSize;
        t = t.mid(3);
    }
    if (gap >= 0) {
        PrintY = PrintY + H_Moji(std::fabs(PrintSize)) + gap;
        Print_XY(code, PrintX, PrintY, PrintSize, t);
        PrintSize = std::fabs(PrintSize);
        PrintEndX = PrintX + L_Moji(PrintSize, t);
    } else {
        Print_XY(code, PrintEndX + std::fabs(gap), PrintY, PrintSize, t);
        PrintSize = std::fabs(PrintSize);
        PrintEndX = PrintEndX + std::fabs(gap) + L_Moji(PrintSize, t);
    }
}

float H_Moji(float size)
{
    if (size == 0)
        size = 10;
    static constexpr float kOffset[] = {2, 2.7f, 3, 3.2f, 3.7f, 4.1f, 4.3f, 4.5f, 4.5f, 5.3f, 5.3f, 5.3f, 5.7f};
    if (size >= 8 && size <= 20 && size == std::floor(size))
        return kOffset[static_cast<int>(size) - 8];
    return Pround(0.3 * size - 0.3, 1);
}

float L_Moji(float Cz, const QString &text)
{
    if (Cz < 8) {
        tk::MsgBox(QStringLiteral("Cz >= 8 です　　　今 Cz = ") + tk::PlainText(Cz), tk::vbOKOnly,
                   QStringLiteral("Function L_Moji"));
        tk::End();
    }
    tk::Label *measure = PubObj ? PubObj->find<tk::Label>(QStringLiteral("lblL_Moji")) : nullptr;
    if (!measure)
        return 0;
    measure->setVisible(true);
    measure->setFontSize(Cz);
    measure->setCaption(text);
    const float result = static_cast<float>(measure->Width());
    measure->setCaption(QString());
    measure->setFontSize(10);
    return result;
}

} // namespace Mod_Pub_1
