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

} // namespace camerabench
