// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// The clips on the desktop's sound server (PulseAudio, or PipeWire through its
// Pulse server): each is uploaded once to the server's sample cache, and a cue
// is one request to play it, mixed by the server; nothing is mixed here.
#include "ui/SoundCue.h"

#include <pulse/pulseaudio.h>

#include <dlfcn.h>

#include <array>

namespace zuppix::ui {

namespace {

// libpulse, loaded when the sound is first wanted rather than linked: nothing
// of it loads before the window's first frame, and a machine without it
// plays silently.
#define ZUPPIX_PULSE_CALLS(CALL)                                                                                       \
    CALL(pa_threaded_mainloop_new)                                                                                     \
    CALL(pa_threaded_mainloop_free)                                                                                    \
    CALL(pa_threaded_mainloop_start)                                                                                   \
    CALL(pa_threaded_mainloop_stop)                                                                                    \
    CALL(pa_threaded_mainloop_lock)                                                                                    \
    CALL(pa_threaded_mainloop_unlock)                                                                                  \
    CALL(pa_threaded_mainloop_get_api)                                                                                 \
    CALL(pa_context_new)                                                                                               \
    CALL(pa_context_unref)                                                                                             \
    CALL(pa_context_connect)                                                                                           \
    CALL(pa_context_disconnect)                                                                                        \
    CALL(pa_context_get_state)                                                                                         \
    CALL(pa_context_set_state_callback)                                                                                \
    CALL(pa_context_play_sample)                                                                                       \
    CALL(pa_stream_new)                                                                                                \
    CALL(pa_stream_unref)                                                                                              \
    CALL(pa_stream_get_state)                                                                                          \
    CALL(pa_stream_set_state_callback)                                                                                 \
    CALL(pa_stream_connect_upload)                                                                                     \
    CALL(pa_stream_write)                                                                                              \
    CALL(pa_stream_finish_upload)                                                                                      \
    CALL(pa_stream_disconnect)                                                                                         \
    CALL(pa_operation_unref)                                                                                           \
    CALL(pa_sample_spec_valid)

struct Pulse {
#define ZUPPIX_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    ZUPPIX_PULSE_CALLS(ZUPPIX_PULSE_POINTER)
#undef ZUPPIX_PULSE_POINTER

    // The library stays loaded for the run: its threads and exit handlers may outlive us.
    bool Load()
    {
        // RTLD_NOW resolves all of the library's symbols at once rather than on first call, and
        // RTLD_LOCAL keeps them out of the global namespace; a missing library makes Load return
        // false.
        void *library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        // found stays true only while every dlsym has returned non-null, so one absent symbol
        // fails the whole load even though the pointers already found stay set.
        bool found = true;
#define ZUPPIX_PULSE_LOOKUP(name)                                                                                      \
    name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                                                 \
    found = found && name;
        ZUPPIX_PULSE_CALLS(ZUPPIX_PULSE_LOOKUP)
#undef ZUPPIX_PULSE_LOOKUP
        return found;
    }
};

// Every format maps to a little-endian Pulse format; a value outside the four cases yields
// PA_SAMPLE_INVALID, which pa_sample_spec_valid rejects in Upload, so that clip is cleared and
// never played.
pa_sample_format_t PulseFormat(WaveClip::Format format)
{
    switch (format) {
    case WaveClip::Format::UInt8:
        return PA_SAMPLE_U8;
    case WaveClip::Format::Int16:
        return PA_SAMPLE_S16LE;
    case WaveClip::Format::Int32:
        return PA_SAMPLE_S32LE;
    case WaveClip::Format::Float:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

// The server's sample cache is shared by its clients: the names are ours,
// each clip's file name without its suffix ("zuppix-quackquack").
std::array<QByteArray, CueCount> SampleNamesOfClips()
{
    // The array is indexed in cue order, so SampleNames[i] is the cache name of cue i; a file name
    // with several dots keeps only the part before the first.
    std::array<QByteArray, CueCount> names;
    for (int i = 0; i < CueCount; ++i)
        names[i] = "zuppix-" + ClipFileName(static_cast<Cue>(i)).section(QLatin1Char('.'), 0, 0).toLatin1();
    return names;
}
// Built once during static initialisation, before any player exists, and shared by Upload and
// PlaySample so both use the same name for a cue.
const std::array<QByteArray, CueCount> SampleNames = SampleNamesOfClips();

class PulseSound : public SoundPlayer
{
public:
    // Each failed step reports the missing sound and stops there; a failure before the context
    // exists leaves m_context null, which Open and Play test so that they do nothing.
    PulseSound()
    {
        if (!m_pa.Load()) {
            SayNoSound();
            return;
        }
        m_loop = m_pa.pa_threaded_mainloop_new();
        if (!m_loop) {
            SayNoSound();
            return;
        }
        m_context = m_pa.pa_context_new(m_pa.pa_threaded_mainloop_get_api(m_loop), "Zuppix");
        if (!m_context) {
            SayNoSound();
            return;
        }
        // The callback is set before connecting so the first state change is seen; it carries
        // this, so the destructor must clear it before the player goes away.
        m_pa.pa_context_set_state_callback(m_context, &PulseSound::ContextChanged, this);
        // No server is started for us: the desktop has one, or the game is silent.
        if (m_pa.pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
            || m_pa.pa_threaded_mainloop_start(m_loop) < 0)
            SayNoSound();
    }

    // The loop thread is stopped first, so no callback can run while the uploads, the context and
    // finally the loop are released here without the lock.
    ~PulseSound() override
    {
        if (m_loop)
            m_pa.pa_threaded_mainloop_stop(m_loop);
        for (Clip &clip : m_clips)
            Drop(clip);
        if (m_context) {
            m_pa.pa_context_set_state_callback(m_context, nullptr, nullptr);
            m_pa.pa_context_disconnect(m_context);
            m_pa.pa_context_unref(m_context);
        }
        if (m_loop)
            m_pa.pa_threaded_mainloop_free(m_loop);
    }

    // A second Open with the same folder reads nothing; otherwise the files are read before taking
    // the lock, so the loop thread is not held up by disk reads.
    void Open(const QString &programFolder) override
    {
        if (!m_context || programFolder == m_folder)
            return; // the clips already are on the server
        m_folder = programFolder;
        // ReadClips must return at least CueCount entries, one per cue in cue order, since they
        // are indexed by i below.
        std::vector<std::optional<WaveClip>> read = ReadClips(programFolder);
        Locked lock(*this);
        for (int i = 0; i < CueCount; ++i) {
            Clip &clip = m_clips[i];
            Drop(clip);
            clip = Clip {};
            clip.wave = std::move(read[i]);
        }
        // If the context became ready earlier, its callback's UploadAll ran on the old clips, so
        // the new ones are uploaded here; otherwise ContextChanged uploads them on READY. Upload's
        // guards keep the two paths from uploading a clip twice.
        if (m_pa.pa_context_get_state(m_context) == PA_CONTEXT_READY)
            UploadAll();
    }

    // A cue already in the cache plays at once; one still being uploaded is marked and played by
    // UploadChanged on TERMINATED, so several cues before that become a single play; a cue with no
    // clip, or a failed one, is silent.
    void Play(Cue cue) override
    {
        if (!m_context)
            return;
        Locked lock(*this);
        Clip &clip = m_clips[static_cast<int>(cue)];
        if (clip.uploaded)
            PlaySample(static_cast<int>(cue));
        else if (clip.wave)
            clip.pending = true; // heard once its upload is done
    }

    void Beep() override {}

private:
    // A clip is waiting while it has a wave and no upload, under way while upload is set, and on
    // the server once uploaded is true and the wave released; all empty means no file or a failed
    // upload.
    struct Clip {
        std::optional<WaveClip> wave; // until it is on the server
        pa_stream *upload = nullptr;
        bool uploaded = false;
        bool pending = false; // asked for before the upload was done
    };

    // The loop's thread runs the callbacks; every other call holds its lock.
    struct Locked {
        explicit Locked(PulseSound &sound)
            : pulse(sound.m_pa)
            , loop(sound.m_loop)
        {
            pulse.pa_threaded_mainloop_lock(loop);
        }
        ~Locked() { pulse.pa_threaded_mainloop_unlock(loop); }
        Pulse &pulse;
        pa_threaded_mainloop *loop;
    };

    // Runs on the loop's thread with its lock held. SayNoSound is reached only if the server fails
    // or ends before it ever reached READY.
    static void ContextChanged(pa_context *context, void *self)
    {
        auto *sound = static_cast<PulseSound *>(self);
        switch (sound->m_pa.pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            sound->m_answered = true;
            sound->UploadAll();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // A server that goes away later leaves the game silent without a word.
            if (!sound->m_answered)
                SayNoSound();
            break;
        default:
            break;
        }
    }

    void UploadAll()
    {
        for (int i = 0; i < CueCount; ++i)
            Upload(i);
    }

    // A clip with no wave, an upload running or already uploaded is skipped, so UploadAll can be
    // called again freely. Example: an Int16 stereo clip at 22050 Hz gives the spec
    // {PA_SAMPLE_S16LE, 22050, 2}. A failed pa_stream_new keeps the wave, so a later UploadAll
    // tries again.
    void Upload(int index)
    {
        Clip &clip = m_clips[index];
        if (!clip.wave || clip.upload || clip.uploaded)
            return;
        const pa_sample_spec sampleFormat {PulseFormat(clip.wave->format), uint32_t(clip.wave->sampleRate),
                                           uint8_t(clip.wave->channels)};
        if (!m_pa.pa_sample_spec_valid(&sampleFormat)) {
            clip = Clip {};
            return;
        }
        clip.upload = m_pa.pa_stream_new(m_context, SampleNames[index].constData(), &sampleFormat, nullptr);
        if (!clip.upload)
            return;
        // The callback's data is this clip's slot in a member array, so its address stays fixed
        // for the stream's life and tells the static callback both the player and the cue.
        m_uploadIndex[index] = {this, index};
        m_pa.pa_stream_set_state_callback(clip.upload, &PulseSound::UploadChanged, &m_uploadIndex[index]);
        // The server is told the clip's byte length here; the one write in UploadChanged sends
        // exactly that many bytes.
        if (m_pa.pa_stream_connect_upload(clip.upload, size_t(clip.wave->samples.size())) < 0)
            Drop(clip);
    }

    struct UploadOf {
        PulseSound *sound = nullptr;
        int index = 0;
    };

    static void UploadChanged(pa_stream *stream, void *data)
    {
        const auto *of = static_cast<UploadOf *>(data);
        PulseSound &sound = *of->sound;
        Clip &clip = sound.m_clips[of->index];
        const Pulse &pa = sound.m_pa;
        switch (pa.pa_stream_get_state(stream)) {
        // Only Upload creates the stream and only for a clip with a wave, so clip.wave is set when
        // READY arrives. A failed write or finish drops the stream but keeps the wave, so the next
        // UploadAll tries again.
        case PA_STREAM_READY:
            // The whole clip in one write, then it is the server's.
            if (pa.pa_stream_write(stream, clip.wave->samples.constData(), size_t(clip.wave->samples.size()), nullptr,
                                   0, PA_SEEK_RELATIVE)
                    < 0
                || pa.pa_stream_finish_upload(stream) < 0)
                sound.Drop(clip);
            break;
        // TERMINATED follows a finished upload: the sample now lives in the server's cache, so the
        // local copy is released and a cue asked for meanwhile is played now.
        case PA_STREAM_TERMINATED:
            sound.Drop(clip);
            clip.wave.reset();
            clip.uploaded = true;
            if (std::exchange(clip.pending, false))
                sound.PlaySample(of->index);
            break;
        // Clearing the whole clip, wave included, means no retry and every later Play of this cue
        // is ignored.
        case PA_STREAM_FAILED:
            sound.Drop(clip);
            clip = Clip {};
            break;
        default:
            break;
        }
    }

    // Plays the cached sample by name on the default sink at normal volume; the operation is
    // released at once without waiting for it, and a null operation means the request was not
    // sent.
    void PlaySample(int index)
    {
        if (pa_operation *played = m_pa.pa_context_play_sample(m_context, SampleNames[index].constData(), nullptr,
                                                               PA_VOLUME_NORM, nullptr, nullptr))
            m_pa.pa_operation_unref(played);
    }

    // Clearing the callback first keeps the disconnect from re-entering UploadChanged. Only the
    // stream is released; the wave and flags are left for the caller to set.
    void Drop(Clip &clip)
    {
        if (!clip.upload)
            return;
        m_pa.pa_stream_set_state_callback(clip.upload, nullptr, nullptr);
        // An upload still under way is called off.
        const pa_stream_state_t state = m_pa.pa_stream_get_state(clip.upload);
        if (state == PA_STREAM_CREATING || state == PA_STREAM_READY)
            m_pa.pa_stream_disconnect(clip.upload);
        m_pa.pa_stream_unref(clip.upload);
        clip.upload = nullptr;
    }

    Pulse m_pa;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_answered = false; // the server took the connection
    QString m_folder;
    std::array<Clip, CueCount> m_clips;
    std::array<UploadOf, CueCount> m_uploadIndex;
};

} // namespace

std::unique_ptr<SoundPlayer> NewPlatformSound()
{
    return std::make_unique<PulseSound>();
}

} // namespace zuppix::ui
