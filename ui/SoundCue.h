// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QWindow;

namespace zuppix::ui {

// The six clips; the order is that of the clip files in FileName and of the players.
enum class Cue { Duck, StartUp, Difficulty, Restart, LevelCompleted, GameWon };

inline constexpr int CueCount = 6;

// The game's sound cues. Opening twice leaves the clips playable; a clip that
// cannot be opened or played stays silent and nothing else is affected.
class SoundCue
{
public:
    virtual ~SoundCue() = default;
    virtual void Open(const QString &programFolder) = 0;
    virtual void Play(Cue cue) = 0;

    static QString FileName(Cue cue);
};

// A wave file's samples and their format, as the audio output takes them.
struct WaveClip {
    QAudioFormat format;
    QByteArray samples;
};

// Reads a RIFF wave file of PCM (8, 16 or 32 bits) or 32-bit float samples;
// nothing for anything else, or for a file too damaged to play.
std::optional<WaveClip> ReadWave(const QByteArray &file);

// One player per clip on Qt Multimedia's audio output; playing never blocks
// the caller. The clips are read here, whole and once, straight to the output:
// Qt's own sound effect loads them through its network access stack, which
// costs megabytes of memory and a thread for six files on the disk.
//
// Bringing the back end up (audio devices, the sound server's connection,
// each clip's reading) costs start-up time that the window's first frame
// need not wait for: a held cue object only remembers what it is asked, and
// does it, in order, when released.
class QtSoundCue : public SoundCue
{
public:
    explicit QtSoundCue(bool held = false);
    ~QtSoundCue() override;

    void Open(const QString &programFolder) override;
    void Play(Cue cue) override;

    void Release();
    // Releases once the window has painted its first frame, or after a second
    // if it shows none (a minimised start), so the start-up clip is still heard.
    void ReleaseAfterFirstFrame(QWindow *window);

private:
    class Player;

    void OpenNow(const QString &programFolder);

    std::array<std::unique_ptr<Player>, CueCount> m_players;
    bool m_held;
    std::optional<QString> m_heldFolder;
    std::vector<Cue> m_heldCues;
    std::unique_ptr<QObject> m_firstFrameWatch;
};

} // namespace zuppix::ui
