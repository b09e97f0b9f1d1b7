// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberHelpers.h"
#include "toolkit/Platform.h"

#include <cmath>

namespace Mod_Pub_1 {

// Half is rounded away from zero on |value|, then the sign is restored. With -1.25 and Keta 1,
// floor(12.5 + 0.5) / 10 = 1.3, so the result is -1.3.
float Pround(double value, short Keta)
{
    if (Keta < 0) {
        tk::MsgBox(QStringLiteral("Keta = ") + QString::number(Keta), tk::vbOKOnly, QStringLiteral("Function Pround"));
        tk::Fail();
    }
    const double p = std::pow(10.0, Keta);
    double r = std::floor(std::fabs(value) * p + 0.5) / p;
    if (value < 0)
        r = -r;
    return static_cast<float>(r);
}

double Max_Of(double a, double b)
{
    return b > a ? b : a;
}

// From 86390 to 10, the span is -86380 + 86400 = 20 s.
float Clock_Span(float from, float to)
{
    float span = to - from;
    if (span < 0)
        span += 86400;
    return span;
}

} // namespace Mod_Pub_1
