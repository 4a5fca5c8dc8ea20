#pragma once
// The audio library the sound module stands on: effect and music channels
// over OpenAL Soft, files decoded by libsndfile (WAV, OGG, FLAC, MP3) and
// tracker modules rendered by libxmp (XM, MOD, IT, S3M).
//
// One library per process, started once with an output rate and flags and
// freed at the end. Every call leaves a code in errorCode(): 0 when it
// succeeded, otherwise one of the numbers below (they are the numbers the
// game's error texts are keyed on). Channels are addressed by non-zero
// handles that are never reused within a run.
//
// Output: the default device; when there is none (a machine without a sound
// card), a null output that mixes in real time into nothing, so channels
// still start, run their length and end; when even that is unavailable, a
// silent mode that keeps the same bookkeeping by the clock. None of the
// calls waits for audio: mixing runs on OpenAL's thread, and stream and
// module refills on the library's own small thread.
//
// Attributes follow the game's units: frequency is the playback rate in Hz
// (a 22050 Hz sample set to 44100 plays an octave up; 0 is the channel's own
// rate), volume 0..100, pan -100 (hard left) .. 100 (hard right). In
// setAttributes, -1 as frequency or volume and -101 as pan leave that value.
#include "platform/WindowOnly.h"
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace audio {

using Handle = std::uint32_t;

// Error codes.
namespace error {
constexpr int Ok = 0;
constexpr int Memory = 1;
constexpr int FileOpen = 2;
constexpr int Driver = 3;
constexpr int BufferLost = 4;
constexpr int BadHandle = 5;
constexpr int Format = 6;            // a sample format the library cannot play
constexpr int Position = 7;
constexpr int NotInitialized = 8;
constexpr int NotStarted = 9;
constexpr int AlreadyInitialized = 14;
constexpr int NotPaused = 16;
constexpr int NoChannel = 18;
constexpr int IllegalType = 19;
constexpr int IllegalParameter = 20;
constexpr int Device = 23;
constexpr int NotPlaying = 24;
constexpr int SampleRate = 25;
constexpr int NoSequence = 31;       // a module without any pattern order
constexpr int FileFormat = 41;       // not a file format the library knows
constexpr int Unknown = -1;
}  // namespace error

// Start flags (init) and channel flags.
namespace flag {
constexpr int EightBit = 1;       // init: 8-bit output resolution
constexpr int Mono = 2;           // init: mono output (every pan is centre); stream: decode to mono
constexpr int Loop = 4;           // play: loop until stopped
constexpr int CalcLength = 0x8000;  // musicFromMemory: accepted; the length is always known
}  // namespace flag

// Activity of a channel.
namespace active {
constexpr int Stopped = 0;
constexpr int Playing = 1;
constexpr int Stalled = 2;
constexpr int Paused = 3;
}  // namespace active

constexpr int Unchanged = -1;      // frequency or volume left as it is
constexpr int PanUnchanged = -101;

// Where the mixed sound goes.
enum class Output { None, Device, Null, Silent, Loopback };

// ---- the library ------------------------------------------------------------------
// Always 2: the version the game checks for. Leaves errorCode() as it was.
int version();
// The result of the last call: 0 or an error code above.
int errorCode();

// Starts output. device: 1 or -1 the default output (falling back to null
// output and then to the silent mode), 0 no sound at all (silent mode).
// rate: the output rate in Hz, 0 for 44100; 8000..192000 accepted.
// Fails with AlreadyInitialized when started already, Device for another
// device number, SampleRate for a rate out of range.
bool init(int device, int rate, int flags);
bool started();
Output output();
int outputRate();
int outputFlags();
// Stops every channel (the output itself stays open).
bool stopOutput();
// Frees every channel and closes the output. Safe to call when not started.
void free();

// Volume 0..100 applied on top of the channel volume of every music module.
bool setMusicVolume(int volume);
int musicVolume();

// ---- channels ---------------------------------------------------------------------
// A stream from a sound file. Short files are decoded once and the decoded
// sound is shared by every stream opened from the same file; long ones
// (music) are decoded while they play. flags: flag::Mono. 0 on failure
// (FileOpen, FileFormat, Format, NotInitialized, Memory, NoChannel).
Handle streamFromFile(const std::filesystem::path& file, int flags = 0);
// The same from a file held in memory (the bytes are copied).
Handle streamFromMemory(const void* data, std::size_t size, int flags = 0);
// A music module from memory (XM, MOD, IT, S3M), rendered at the output rate.
Handle musicFromMemory(const void* data, std::size_t size, int flags = 0);

// Plays from the start (restarting a channel that is playing); flag::Loop
// loops it until stopped.
bool play(Handle h, int flags = 0);
bool channelStop(Handle h);
bool channelPause(Handle h);      // NotPlaying when it is not playing
bool channelResume(Handle h);     // NotPaused when it is not paused
int channelIsActive(Handle h);    // active::...
bool channelSetAttributes(Handle h, int frequency, int volume, int pan);
bool channelGetAttributes(Handle h, int* frequency, int* volume, int* pan);
// The channel's own rate (the rate of its file, or the output rate of a module).
int channelNativeRate(Handle h);
// Length and playing position in seconds of the channel's sound; -1 on error.
double channelLength(Handle h);
double channelPosition(Handle h);
bool streamFree(Handle h);
bool musicFree(Handle h);
// Number of channels alive (tests and diagnostics).
int channelCount();

// ---- rendering into memory ----------------------------------------------------------
// Starts the library on OpenAL's loopback device instead of an output: nothing
// plays until renderLoopback() mixes the next frames into a buffer. Used to
// check what the channels sound like, and to render sound offline.
bool initLoopback(int rate, int flags);
// Mixes `frames` stereo frames (interleaved left, right) into out.
bool renderLoopback(std::int16_t* out, int frames);

}  // namespace audio
