// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/OptionButton.h"

#include "ui/widgets/Painting.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace zuppix::ui {

OptionButton::OptionButton(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font,
                           const QColor &text)
    : QRadioButton(caption, parent)
{
    setGeometry(geometry);
    setFont(font);
    QPalette pal = palette();
    // A button's background role is Button, so both roles are black.
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Button, Qt::black);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    setPalette(pal);
    setAutoFillBackground(true);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    // Qt keeps only the focused option of an exclusive group in the Tab
    // chain; here every option is a Tab stop, and arrow keys still move
    // between them.
    if (QWidget *group = parentWidget()) {
        for (OptionButton *option : group->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
            option->setFocusPolicy(Qt::StrongFocus);
    }
}

void OptionButton::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
    QPainter painter(this);
    PaintFocusDots(painter, QRectF(caption.intersected(rect())), EdgeWidth(this, zoom()),
                   palette().color(QPalette::WindowText));
}

} // namespace zuppix::ui
