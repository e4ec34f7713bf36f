// Wave sounds by file name in four modes, and the one MIDI jingle.
#pragma once

enum SoundMode { SOUND_ASYNC, SOUND_WAIT, SOUND_ASYNC_IF_IDLE, SOUND_WAIT_IF_IDLE };

void play_sound(const char* file_name, SoundMode mode);
void play_music(const char* file_name);
