// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paper.h"

namespace tk {

const QPalette &paperPalette()
{
    static const QPalette palette = [] {
        // From a light grey face Qt derives black text, white boxes and the
        // shades of bevels; the rest as a light desktop has them.
        QPalette p(QColor(239, 239, 239));
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(QPalette::Text, Qt::black);
        p.setColor(QPalette::WindowText, Qt::black);
        p.setColor(QPalette::ButtonText, Qt::black);
        p.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(QPalette::ToolTipText, Qt::black);
        p.setColor(QPalette::Highlight, QColor(48, 140, 198));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::Link, QColor(0, 0, 255));
        p.setColor(QPalette::LinkVisited, QColor(255, 0, 255));
        p.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
        return p;
    }();
    return palette;
}

} // namespace tk
