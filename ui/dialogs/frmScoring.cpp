// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/frmScoring.h"

#include "game/LevelTables.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/ImageStore.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Shape.h"

namespace zuppix::ui {

namespace {
struct Row {
    int top;
    std::array<int, 4> spaces; // before the level, points, bonus and total
};

// Fewer spaces before wider numbers keep each column under its header.
constexpr std::array<Row, LevelCount> Rows = {{
    {2400, {4, 28, 38, 37}},
    {2640, {4, 28, 36, 37}},
    {2880, {4, 28, 36, 37}},
    {3240, {4, 28, 36, 37}},
    {3480, {4, 28, 36, 37}},
    {3720, {4, 28, 36, 35}},
    {4080, {4, 28, 36, 35}},
    {4320, {4, 28, 36, 35}},
    {4560, {4, 28, 36, 35}},
    {4920, {3, 25, 36, 35}},
    {5160, {3, 25, 36, 35}},
    {5400, {3, 25, 36, 35}},
    {5760, {3, 25, 36, 35}},
    {6000, {3, 25, 34, 35}},
    {6240, {3, 25, 34, 35}},
}};

LabelLook Look(Bgr text, const QFont &font, bool centred)
{
    return {Color(text), std::nullopt, font, centred, false};
}
} // namespace

frmScoring::frmScoring(QWidget *parent, ImageStore &store)
    : GameDialog(parent)
{
    const ZoomChoice zoom = BeginInfoWindow(tr("Zuppix Scoring System"));

    Shape1 = new Shape(this, Twips(4200, 240, 3495, 1215), Color(0x000080));
    lblHeader = new Label(this, Twips(4440, 360, 3015, 375), tr("Zuppix Scoring System"),
                          Look(0x0000FF, Font(Face::Serif, 13.5), true));
    Image1 = new Image(this, Twips(5640, 840, 480, 480), false);
    Image1->setPixmap(ImageStore::ProgramIcon());

    const QFont header = Font(Face::Serif, 9.75);
    lbls[0] = new Label(this, Twips(2040, 1800, 615, 495), tr("Play Level"), Look(0xE0E0E0, header, true));
    lbls[1] = new Label(this, Twips(3360, 1800, 1815, 615), tr("Points For Completing Level"),
                        Look(0xE0E0E0, header, true));
    lbls[2] = new Label(this, Twips(5640, 1800, 2415, 495), tr("Maximum Bonus Points Awarded For Level"),
                        Look(0xE0E0E0, header, true));
    lbls[4] = new Label(this, Twips(8520, 1800, 1575, 495), tr("Maximum Points Per Level"),
                        Look(0xE0E0E0, header, true));

    const QFont row = Font(Face::SansSerif, 9.75);
    // The rows were spaced for a face whose characters run wider than this
    // one's. Spreading every character alike (a digit stays two spaces wide)
    // keeps the numbers right-aligned and stands each column under its heading,
    // as long as digits and spaces keep the face's own widths (setKeepsFaceWidths).
    QFont spread = row;
    spread.setLetterSpacing(QFont::PercentageSpacing, 112);
    for (int level = 1; level <= LevelCount; ++level) {
        lbls[RowLabel(level)] = new Label(this, Twips(2040, Rows[level - 1].top, 8175, 255), RowText(level),
                                          Look(LevelColor(level), spread, false));
        lbls[RowLabel(level)]->setKeepsFaceWidths(true);
    }

    lbls[19] = new Label(this, Twips(2880, 6720, 6135, 615),
                         tr("Bonus points are only awarded for levels completed within 1 to 15 "
                            "tries.  The Fewer the tries, the larger the bonus."),
                         Look(0x0000C0, row, true));
    lbls[20] = new Label(this, Twips(3960, 7320, 3975, 495), tr("Highest Possible Score Is 21000"),
                         Look(0x00FFFF, Font(Face::SansSerif, 12), true));

    Command1 = new Button(this, Twips(5280, 7800, 1455, 495), tr("Close"), row, Color(0x0000FF));
    connect(Command1, &QPushButton::clicked, this, &frmScoring::command1_click);

    EndInfoWindow(store, Image1, zoom);
}

frmScoring::~frmScoring() = default;

int frmScoring::RowLabel(int level)
{
    // The headers hold 0, 1, 2 and 4; level 1 is row 3 and the rest follow from 5.
    return level == 1 ? 3 : level + 3;
}

QString frmScoring::RowText(int level)
{
    const std::array<int, 4> numbers = {level, LevelPoints(level), 75 * level, 175 * level};
    const std::array<int, 4> &spaces = Rows[level - 1].spaces;
    QString text;
    for (int i = 0; i < 4; ++i)
        text += QString(spaces[i], QLatin1Char(' ')) + QString::number(numbers[i]);
    return text;
}

void frmScoring::command1_click()
{
    close();
}

} // namespace zuppix::ui
