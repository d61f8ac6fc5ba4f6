#pragma once

#include <QDialog>

namespace zuppix::ui {

// A modal window of the game. No button answers Enter or Esc: the player
// closes it with its own buttons or the title bar.
class GameDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zuppix::ui
