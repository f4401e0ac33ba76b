#pragma once
// Published by a recording row or the player to ask for a transcription of its recording.

#include "BackService/AsrBackService/AsrAudioInfo.h"

#include <HXEventBus/Event.h>

namespace EventModels {

struct AsrTranscribeEvent : Event {
    AsrModels::AsrAudioInfo AudioInfo;
};

} // namespace EventModels
