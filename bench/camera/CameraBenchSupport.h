#pragma once
// What the camera benchmarks share: CPU time of this process and of a child program, a private
// folder for the clips, medians, and a clip cut into multipart JPEG parts for paced pipes.

#include <string>
#include <vector>

namespace camerabench {

double processCpuSeconds();
// Runs a program (no shell) and answers its CPU seconds, or a negative value when it failed.
double childCpuSeconds(const std::vector<std::string>& arguments);
// A folder made once per run under /tmp, named after prefix.
std::string folder(const std::string& prefix);
double medianOf(std::vector<double> values);
// The JPEG pictures of an MJPEG clip, each as one multipart part ("--ffmpeg" boundary).
std::vector<std::string> jpegParts(const std::string& path);
bool writeAll(int fd, const std::string& bytes);

// The path of a 16:9 MJPEG clip of ffmpeg's testsrc2 at 30 fps in the folder of prefix; and
// makes it (frames long): false when ffmpeg failed.
std::string clipPath(const std::string& prefix, int height);
bool makeClip(const std::string& path, int height, int frames);
// Removes the 1080p and 2160p clips of prefix and their folder.
void removeClips(const std::string& prefix);

} // namespace camerabench
