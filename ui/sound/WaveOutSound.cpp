// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// The clips on Windows' own wave output (winmm): one output per clip, open
// for the run, so that a cue is one write of a buffer already prepared.
#include "ui/SoundCue.h"

#include <windows.h>
#include <mmreg.h>
#include <mmsystem.h>

#include <array>

namespace zuppix::ui {

namespace {

// Each cue owns a device and a header prepared once in Open, and Play only resets and writes that
// header.
class WaveOutSound : public SoundPlayer
{
public:
    ~WaveOutSound() override
    {
        for (Output &output : m_outputs)
            Close(output);
    }

    // Closing each output before reopening releases the previous folder's devices; cues without a
    // readable clip stay closed.
    void Open(const QString &programFolder) override
    {
        if (programFolder == m_folder)
            return; // the clips already are open
        m_folder = programFolder;
        std::vector<std::optional<WaveClip>> clips = ReadClips(programFolder);
        bool any = false;
        bool opened = false;
        for (int i = 0; i < CueCount; ++i) {
            Output &output = m_outputs[i];
            Close(output);
            if (!clips[i])
                continue;
            any = true;
            // The call comes before || so every clip is tried even after one has opened.
            opened = OpenOutput(output, std::move(*clips[i])) || opened;
        }
        // Only clips that were read yet none opened are reported; a folder with no clips at all
        // stays silent without a word.
        if (any && !opened)
            SayNoSound();
    }

    // waveOutReset stops playback and returns the header to the program, which lets the same
    // prepared header be written again; a closed output ignores the cue.
    void Play(Cue cue) override
    {
        Output &output = m_outputs[static_cast<int>(cue)];
        if (!output.device)
            return;
        // Each cue is heard from its beginning, also when it is still sounding.
        waveOutReset(output.device);
        waveOutWrite(output.device, &output.header, sizeof output.header);
    }

    void Beep() override {}

private:
    struct Output {
        HWAVEOUT device = nullptr;
        WAVEHDR header {};
        QByteArray samples; // the header's buffer
    };

    static bool OpenOutput(Output &output, WaveClip clip)
    {
        WAVEFORMATEX format {};
        format.wFormatTag = clip.format == WaveClip::Format::Float ? WAVE_FORMAT_IEEE_FLOAT : WAVE_FORMAT_PCM;
        format.nChannels = WORD(clip.channels);
        format.nSamplesPerSec = DWORD(clip.sampleRate);
        format.wBitsPerSample = WORD(clip.bytesPerSample() * 8);
        format.nBlockAlign = WORD(clip.bytesPerFrame());
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        // With CALLBACK_NULL no completion is reported, so Play never waits for a header. A failed
        // open leaves device null, which Play and Close skip.
        if (waveOutOpen(&output.device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
            output.device = nullptr;
            return false;
        }
        // The samples move into the Output, so the buffer the header points at lives exactly as
        // long as the open device.
        output.samples = std::move(clip.samples);
        output.header = {};
        output.header.lpData = output.samples.data();
        output.header.dwBufferLength = DWORD(output.samples.size());
        if (waveOutPrepareHeader(output.device, &output.header, sizeof output.header) != MMSYSERR_NOERROR) {
            waveOutClose(output.device);
            output.device = nullptr;
            return false;
        }
        return true;
    }

    // Reset comes before unprepare because a header still playing cannot be unprepared; the Output
    // is then emptied so a second Close does nothing.
    static void Close(Output &output)
    {
        if (!output.device)
            return;
        waveOutReset(output.device);
        waveOutUnprepareHeader(output.device, &output.header, sizeof output.header);
        waveOutClose(output.device);
        output = Output {};
    }

    QString m_folder;
    std::array<Output, CueCount> m_outputs;
};

} // namespace

std::unique_ptr<SoundPlayer> NewPlatformSound()
{
    return std::make_unique<WaveOutSound>();
}

} // namespace zuppix::ui
