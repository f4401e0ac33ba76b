#pragma once
// Where the preview of kits made without a source comes from, for the whole process: the capture
// node when nothing is installed. Programs over emulated cameras install FFmpeg's test sources.

#include "Camera/CaptureKit.h"

namespace CaptureKitSource {

// An empty resolver takes the capture node back.
void Install(CaptureKit::SourceResolver resolver);

// What the installed resolver gives for the node; false, leaving source as it is, when none is
// installed.
bool Resolve(const vexlen::VideoNodeFacts& facts, int width, int height, int fps, CaptureKit::Source& source);

} // namespace CaptureKitSource
