// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/HistoryStats.h"
#include "storage/ReactionHistory.h"
#include "ui/dialogs/GameDialog.h"

#include <array>
#include <functional>

class QButtonGroup;

namespace zuppix::ui {

class Button;
class Image;
class ImageStore;
class Label;
class OptionButton;
class ReactionChart;

// Statistics: the player's reaction times from the history, for one
// difficulty or all, as charts and figures, and the history to export.
class frmStatistics : public GameDialog
{
    Q_OBJECT
public:
    // Asks where to export; "" when cancelled.
    using ExportPrompt = std::function<QString(QWidget *parent)>;

    // currentGame is the game being played (0: none); writeProblem, when not
    // ok, says why the latest reactions could not be kept.
    frmStatistics(QWidget *parent, ImageStore &store, const ReactionHistory &history, quint32 currentGame,
                  Difficulty shown, const FileResult &writeProblem = {});
    ~frmStatistics() override;

    void setExportPrompt(ExportPrompt prompt) { m_exportPrompt = std::move(prompt); }

    // Shows the figures of one difficulty (None: all of them).
    void ShowDifficulty(Difficulty difficulty);
    void ShowByDay(bool byDay);
    Difficulty difficulty() const { return m_difficulty; }
    const HistoryStats &stats() const { return m_figures.stats[size_t(m_difficulty)]; }

    void cmdExport_Click();
    void cmdClose_Click();

    Label *lblHeader = nullptr;
    Image *Image1 = nullptr;                                    // the emblem
    std::array<OptionButton *, DifficultyCount + 1> optShow {}; // All, Beginner, Intermediate, Master
    ReactionChart *chrHistogram = nullptr;
    ReactionChart *chrProgress = nullptr;
    OptionButton *optByGame = nullptr;
    OptionButton *optByDay = nullptr;
    Label *lblDisplays = nullptr; // the displays' refresh rates and where the onsets came from
    Label *lblEmpty = nullptr;    // what to do when there is nothing to show
    Label *lblBests = nullptr;
    Label *lblCounts = nullptr;
    Label *lblThisGame = nullptr;
    Label *lblAllTime = nullptr;
    Label *lblNote = nullptr; // damage found, or a write that failed
    Label *lblWhere = nullptr;
    Button *cmdExport = nullptr;
    Button *cmdClose = nullptr;

private:
    void Refresh();

    // The figures of every choice, worked out once; the records are not kept.
    ReactionHistory m_history;
    HistoryFigures m_figures;
    Difficulty m_difficulty = Difficulty::None;
    bool m_byDay = false;
    ExportPrompt m_exportPrompt;
    QButtonGroup *m_showGroup = nullptr;
    QButtonGroup *m_progressGroup = nullptr;
};

} // namespace zuppix::ui
