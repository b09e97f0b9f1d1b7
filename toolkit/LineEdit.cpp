// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineEdit.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace tk {

namespace {

// A composition closed by a commit of its own text, which the input method
// may send again. Shared by all line edits: the copy goes to whichever widget
// has the focus when it arrives, often another box.
QString &closedComposition()
{
    static QString text;
    return text;
}

} // namespace

void LineEdit::setInputMethodEnabled(bool enabled)
{
    if (enabled == m_imEnabled)
        return;
    if (!enabled)
        commitComposing();
    m_imEnabled = enabled;
    if (QGuiApplication::focusObject() == this)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QVariant LineEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && !m_imEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void LineEdit::commitComposing()
{
    if (m_composing.isEmpty())
        return;
    QInputMethodEvent commit;
    commit.setCommitString(m_composing);
    closedComposition() = m_composing;
    m_composing.clear();
    QLineEdit::inputMethodEvent(&commit);
    // The input method still holds the composition: close it there too.
    if (QGuiApplication::focusObject() == this)
        QGuiApplication::inputMethod()->reset();
}

void LineEdit::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const QString preedit = event->preeditString();
    QString &closed = closedComposition();
    if (!preedit.isEmpty()) {
        closed.clear(); // a new composition: nothing more is owed
    } else if (!commit.isEmpty() && commit == closed && m_composing.isEmpty() && event->replacementLength() == 0) {
        closed.clear();
        event->accept();
        return;
    }
    if (!commit.isEmpty() && preedit.isEmpty() && commit == m_composing)
        closed = commit; // committed from outside, as Qt does when the focus moves on
    QLineEdit::inputMethodEvent(event);
    m_composing = isReadOnly() ? QString() : preedit;
}

void LineEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter) {
        event->accept();
        // An Enter that reaches the box while a conversion is open only
        // confirms the conversion.
        if (!m_composing.isEmpty()) {
            commitComposing();
            return;
        }
        if (keyPressed)
            keyPressed(13);
        return;
    }
    QLineEdit::keyPressEvent(event);
    const QString text = event->text();
    if (keyPressed && !text.isEmpty() && text.at(0).isPrint())
        keyPressed(text.at(0).unicode());
}

} // namespace tk
