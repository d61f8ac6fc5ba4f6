// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/GameDialog.h"

#include <QString>

#include <array>

namespace zuppix::ui {

class Button;
class Image;
class ImageStore;
class Label;
class Shape;

// Scoring System: the fixed table of points per level.
class frmScoring : public GameDialog
{
    Q_OBJECT
public:
    frmScoring(QWidget *parent, ImageStore &store);
    ~frmScoring() override;

    // The table row of level 1..15: its four numbers, each after the run of
    // spaces that lines it up under its column header.
    static QString RowText(int level);
    // Index into lbls of the row of level 1..15.
    static int RowLabel(int level);

    void command1_click();

    Shape *Shape1 = nullptr; // the panel behind the header
    Label *lblHeader = nullptr;
    Image *Image1 = nullptr;         // the emblem
    std::array<Label *, 21> lbls {}; // headings, rows (see RowLabel) and the notes below
    Button *Command1 = nullptr;      // Close
};

} // namespace zuppix::ui
