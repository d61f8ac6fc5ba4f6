#include "ui/dialogs/GameDialog.h"

#include <QKeyEvent>

namespace zuppix::ui {

void GameDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace zuppix::ui
