// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadMeText.h"
#include "draw/TextPlacement.h"

namespace Mod_Pub_1 {

namespace {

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

void Read_Me_Write(Surface &on, const QString &contact)
{
    on.PrintX = 10;
    on.PrintY = 8;
    on.PrintSize = 11;
    int n = 0;
    for (const Line &line : kLines) {
        if (++n == 16)
            on.PrintSize = 9;
        const QString text = line.text ? QString::fromUtf8(line.text) : QStringLiteral("e-mail : ") + contact;
        Print_Msg(on, line.code, line.gap, text);
    }
}

} // namespace Mod_Pub_1
