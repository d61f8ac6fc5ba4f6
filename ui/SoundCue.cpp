#include "ui/SoundCue.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

namespace zuppix::ui {

QString SoundCue::FileName(Cue cue)
{
    static const std::array<const char *, CueCount> names = {
        "quackquack.wav", "wave2.wav", "wave3.wav", "wave4.wav", "wave5.wav", "wave6.wav",
    };
    return QString::fromLatin1(names[static_cast<int>(cue)]);
}

QtSoundCue::QtSoundCue() = default;
QtSoundCue::~QtSoundCue() = default;

void QtSoundCue::Open(const QString &programFolder)
{
    const QDir folder(programFolder);
    for (int i = 0; i < CueCount; ++i) {
        const QUrl source = QUrl::fromLocalFile(folder.filePath(FileName(static_cast<Cue>(i))));
        auto &player = m_players[i];
        // Opening again keeps a clip that is already loaded from the same file.
        if (player && player->source() == source)
            continue;
        player = std::make_unique<QSoundEffect>();
        player->setSource(source);
    }
}

void QtSoundCue::Play(Cue cue)
{
    QSoundEffect *player = m_players[static_cast<int>(cue)].get();
    if (!player || player->status() == QSoundEffect::Error)
        return;
    // Each cue is heard from its beginning, also when it is still sounding.
    player->stop();
    player->play();
}

} // namespace zuppix::ui
