#include "Sound/MusicManager.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>

#include "ReadableFile.h"
#include "Sound/MusicStoredForm.h"

Mix_Music* current_song = nullptr;
Mix_Music* next_song = nullptr;
char current_song_path[256] = "";
char next_song_path[256] = "";

namespace {

constexpr int kVolume = 64;
constexpr int kEndFadeOutMs = 1000;

// Every song plays from the bytes read when it was queued (restored, also when its file
// could not be written back), which must outlive the mixer's use of them. The mixer's
// own file loader is never used: it keeps a file open when the file does not decode.
struct SongMemory {
  SongBytes bytes;
  SDL_RWops* rw = nullptr;
};

SongMemory* current_song_memory = nullptr;
SongMemory* next_song_memory = nullptr;
int current_loops = 0;
int next_loops = 0;

// Set by the hook on the audio thread, consumed on the main thread.
std::atomic<bool> music_finished{false};

void freeSong(Mix_Music*& song, SongMemory*& memory) {
  if (song != nullptr) Mix_FreeMusic(song);
  song = nullptr;
  if (memory != nullptr) {
    SDL_FreeRW(memory->rw);
    delete memory;
    memory = nullptr;
  }
}

Mix_Music* loadFromMemory(SongBytes& bytes, SongMemory*& memory) {
  memory = new SongMemory;
  memory->bytes.swap(bytes);
  memory->rw = SDL_RWFromConstMem(memory->bytes.data(), static_cast<int>(memory->bytes.size()));
  Mix_Music* song = memory->rw != nullptr ? Mix_LoadMUSType_RW(memory->rw, MUS_OGG, 0) : nullptr;
  if (song == nullptr) {
    Mix_Music* none = nullptr;
    freeSong(none, memory);
  }
  return song;
}

// True when the mixer plays no music. Checked under the audio lock, and a pending end
// notice is dropped with it: the song it was about is being replaced right now.
bool musicHasStopped() {
  SDL_LockAudio();
  bool stopped = !Mix_PlayingMusic();
  if (stopped) music_finished = false;
  SDL_UnlockAudio();
  return stopped;
}

void startQueuedSong() {
  current_song = next_song;
  current_song_memory = next_song_memory;
  current_loops = next_loops;
  std::snprintf(current_song_path, sizeof current_song_path, "%s", next_song_path);
  next_song = nullptr;
  next_song_memory = nullptr;
  next_song_path[0] = '\0';
  // A song that does not start stays current and is replaced by the next change.
  Mix_PlayMusic(current_song, current_loops);
}

// Opening the audio reads the MIDI settings "timidity.cfg" of the game's folder, waiting
// on a FIFO and reading a device or a huge file to no end. Far above any real one.
constexpr long long kMidiSettingsLimit = 1LL << 20;
const char* const kMidiSettings = "timidity.cfg";

// True when the game's folder holds no such settings the audio could not read at once;
// else says why the sound stays off.
bool midiSettingsReadable() {
  const OpenedFile opened = openRegularFile(kMidiSettings, kMidiSettingsLimit);
  if (opened.fp != nullptr) std::fclose(opened.fp);
  if (opened.refusal != ReadRefusal::NotRegular && opened.refusal != ReadRefusal::TooLarge) return true;
  std::printf("Sound is off: \"%s\" %s, and opening the audio would read it.\n", kMidiSettings,
              refusalReason(opened, kMidiSettingsLimit).c_str());
  std::fflush(stdout);
  return false;
}

// Why the mixer could not open the device. SDL names the reason only while it starts its
// audio part (the mixer then fails without one), so that part is started again to hear it.
const char* soundOffReason() {
  const char* why = Mix_GetError();
  if (why != nullptr && why[0] != '\0') return why;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_ClearError();
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  why = SDL_GetError();
  return why != nullptr && why[0] != '\0' ? why : "no audio driver could start";
}

}  // namespace

void MusicManagerInitialize() {
  // Without a device the game runs silent; the effects and songs simply do not load.
  SDL_ClearError();  // so that the reason given is the mixer's, not an older one
  if (midiSettingsReadable() && Mix_OpenAudio(32000, AUDIO_S16LSB, 1, 2048) != 0) {
    std::printf("Sound is off: the audio device could not be opened (%s).\n", soundOffReason());
    std::fflush(stdout);
  }
  FreeCurrentSong();
  FreeNextSong();
  Mix_VolumeMusic(kVolume);
  Mix_HookMusicFinished(MusicFinishedPlaying);
}

void SetNextSong(const char* path, int loops, bool) {
  // The song it replaces goes first, so that the two are never held at once.
  FreeNextSong();
  SongBytes bytes;
  const SongRestore restore = RestoreSongFile(path, bytes);
  std::snprintf(next_song_path, sizeof next_song_path, "%s", path);
  next_loops = loops;
  // A damaged song has had its diagnostic; one that cannot be read gets one here.
  if (restore == SongRestore::Unusable) return;
  if (bytes.empty()) {
    std::printf("SetNextSong >> cannot read %s\n", path);
    return;
  }
  next_song = loadFromMemory(bytes, next_song_memory);
}

void PlayNextSong() {
  if (current_song != nullptr) {
    if (!musicHasStopped()) {
      Mix_FadeOutMusic(kEndFadeOutMs);
      return;
    }
    // Nothing will end it through the hook (it never started, or it ended just now).
    FreeCurrentSong();
  }
  if (next_song != nullptr) startQueuedSong();
}

void StopMusic() {
  Mix_HaltMusic();
  musicHasStopped();
  FreeCurrentSong();
  FreeNextSong();
}

void MusicFinishedPlaying() {
  music_finished = true;
}

void MusicManagerUpdate() {
  if (!music_finished.exchange(false)) return;
  FreeCurrentSong();
  PlayNextSong();
}

void FreeCurrentSong() {
  freeSong(current_song, current_song_memory);
  current_song_path[0] = '\0';
}

void FreeNextSong() {
  freeSong(next_song, next_song_memory);
  next_song_path[0] = '\0';
}

bool IsMusicPlaying() {
  return current_song != nullptr;
}

void resetMusicManager() {
  StopMusic();
  while (Mix_QuerySpec(nullptr, nullptr, nullptr) > 0) Mix_CloseAudio();
}
