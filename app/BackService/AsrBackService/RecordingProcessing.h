#pragma once
// The file steps that turn a finished recording's channel files into its playable mix and its
// archive. None of them loses a channel: the channel files stay where they were written until
// the mix and the archive are complete.

#include "BackService/AsrBackService/AsrAudioInfo.h"

#include <QString>

class QIODevice;
class WaveFile;

// Writes the sum of two 16-bit mono channels (each read from byte 44 on, in 1024-byte blocks,
// each sum clamped to -32767 ... 32767) as a WaveFile at mixPath, as long as the longer one.
// 0, or the QFileDevice::FileError of the mix file when it cannot be created or written.
int MixWaveFiles(const QString& mixPath, QIODevice& down, QIODevice& up);

// Appends silence to the shorter of two open channel files until both hold as much PCM; false
// when a write fails.
bool PadChannels(WaveFile& up, WaveFile& down);

// Packs the recording's channel files into its ZipPath as "up.wav" (and "down.wav" for a
// meeting): each is hard-linked (or, across file systems, copied) into the temporary folder,
// the archive is written beside its path and renamed into place, and the temporary folder goes.
// Only then are the channel files removed. On failure the channel files and any earlier file
// at ZipPath stay, and error tells why.
bool PackChannels(const AsrModels::AsrAudioInfo& info, const QString& temporaryFolder, QString* error);

// One attempt at processing a finished recording: the mix at MixPath (a meeting's channels added
// with MixWaveFiles, a voice memo's uplink copied; written beside it and renamed over it), then
// PackChannels. On failure error tells why, no partial mix is left and the channel files stay at
// UpPath and DownPath. An attempt cut short leaves only files that
// RemoveProcessingLeftovers knows.
bool ProcessRecordingFiles(const AsrModels::AsrAudioInfo& info, const QString& temporaryFolder, QString* error);

// The temporary folder of a recording's packing: beside its archive, so that an attempt cut
// short is found again from the entry alone.
QString PackingFolder(const AsrModels::AsrAudioInfo& info);

// Both products of a processing are in place (each is renamed into place once complete); only
// the removal of the channel files may be left to do.
bool ProcessedFilesComplete(const AsrModels::AsrAudioInfo& info);

// Removes what an attempt cut short may have left: the mix and the archive written aside and
// the packing folder. The finished files at MixPath and ZipPath and the channels stay.
void RemoveProcessingLeftovers(const AsrModels::AsrAudioInfo& info);
