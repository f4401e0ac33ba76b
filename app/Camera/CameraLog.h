#pragma once
// The capture engine's log: one process-wide sink, or standard output without one.

#include <functional>
#include <string>

// Level 1: progress and diagnostics; level 3: conversion and allocation failures.
using CameraLogSink = std::function<void(int level, const char* text)>;

// Replaces the process-wide sink; an empty function restores printing to standard output.
void setCameraLogCallback(CameraLogSink sink);

void cameraLogInfo(const std::string& text);
void cameraLogError(const std::string& text);
void cameraLogInfoFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
void cameraLogErrorFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Installs the engine's FFmpeg log hook once per process: FFmpeg's lines go to the camera log.
void installCameraFfmpegLogHook();
