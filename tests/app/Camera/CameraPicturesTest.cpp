// The engine's pictures against ffmpeg's own decode of the same input.

#include "CameraTestSupport.h"

#include <gtest/gtest.h>

using namespace camtest;

namespace {

// Sets the clip length, the number of pictures captured and the number of reference pictures
// alike, so that picture i of one side pairs with picture i of the other.
constexpr int kFrames = 8;

// One row of the comparison. An exact row compares hashes and ignores referenceFormat and
// minimumPsnr; the other rows decode the reference to referenceFormat and must reach minimumPsnr
// in each picture.
struct PictureCase {
    const char* name;
    bool mjpeg; // an MJPEG clip; otherwise lavfi testsrc2 yuv420p
    bool fastJpeg;
    int pixelFormat;
    const char* referenceFormat; // ffmpeg -pix_fmt of the reference
    bool exact;                  // framemd5 equality; otherwise PSNR
    double minimumPsnr;
};

class CameraPicturesTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CameraPicturesTest, MatchesFfmpegsDecode)
{
    const PictureCase& c = GetParam();
    const std::string clip = c.mjpeg ? mjpegClip(1280, 720, kFrames) : std::string();
    // The same input arguments feed both reference helpers, so ffmpeg reads the very clip or lavfi
    // graph that the camera is given.
    const std::string inputArgs = c.mjpeg ? "-f mjpeg -i " + clip
                                          : std::string("-f lavfi -i ") + kLavfi720;
    Camera camera;
    camera.setInputFormat(c.mjpeg ? "mjpeg" : "lavfi");
    camera.setFastJpegDecoding(c.fastJpeg);
    const std::vector<Picture> pictures = capture(camera, c.mjpeg ? clip : kLavfi720, c.pixelFormat, kFrames);
    ASSERT_EQ(pictures.size(), size_t(kFrames));
    if (c.exact) {
        // No pixel format is passed here: ffmpeg hashes the pictures in the format its own decode
        // yields, so a single differing byte or a different plane order fails the row.
        const std::vector<std::string> sums = ffmpegFrameMd5(inputArgs, kFrames);
        ASSERT_EQ(sums.size(), size_t(kFrames));
        for (int i = 0; i < kFrames; ++i)
            EXPECT_EQ(md5Hex(pictures[i].bytes), sums[i]) << "frame " << i;
        return;
    }
    // The reference file is cut by the size of the engine's first picture. A 1280x720 rgb24
    // picture has 2764800 bytes; had the engine delivered half of that, the eight reference
    // pictures would be cut into sixteen and the count check below would fail.
    const size_t bytes = pictures[0].bytes.size();
    const auto reference = ffmpegPictures(inputArgs, kFrames, c.referenceFormat, bytes);
    ASSERT_EQ(reference.size(), size_t(kFrames));
    for (int i = 0; i < kFrames; ++i)
        EXPECT_GE(psnr(pictures[i].bytes, reference[i]), c.minimumPsnr) << "frame " << i;
}

// The last argument turns the row's name into the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Pictures, CameraPicturesTest,
    ::testing::Values(
        PictureCase{"LavfiYuvIsExact", false, true, 2, "yuv420p", true, 0},
        PictureCase{"LavfiRgb24", false, true, 0, "rgb24", false, 45.0},
        PictureCase{"MjpegYuvThroughFfmpegIsExact", true, false, 7, "yuvj422p", true, 0},
        PictureCase{"MjpegYuvThroughTurbo", true, true, 7, "yuvj422p", false, 60.0},
        PictureCase{"MjpegRgb24ThroughTurbo", true, true, 0, "rgb24", false, 45.0},
        PictureCase{"MjpegRgb24ThroughFfmpeg", true, false, 0, "rgb24", false, 45.0}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

struct SizeChangeCase {
    const char* name;
    bool fastJpeg;
    int pixelFormat;
    const char* referenceFormat;
    int bytesPerPixelTimes2; // picture bytes = width x height x this / 2
    const char* filter;      // the reference's conversion, where it must be the engine's
};

class CameraSizeChangeTest : public ::testing::TestWithParam<SizeChangeCase> {};

// One MJPEG stream whose pictures change size twice; each part must be converted at its own
// size and match ffmpeg's decode of that part.
TEST_P(CameraSizeChangeTest, ConvertsEachPictureAtItsOwnSize)
{
    const SizeChangeCase& c = GetParam();
    // The sizes go down and then up, so the conversion has to cope with a smaller picture and with
    // one larger than any before it.
    const int sizes[3][2] = {{1280, 720}, {640, 360}, {1920, 1080}};
    const int perPart = 3;
    std::string stream;
    std::vector<std::vector<uint8_t>> reference;
    for (const auto& size : sizes) {
        const std::string part = mjpegClip(size[0], size[1], perPart);
        ASSERT_FALSE(part.empty());
        // MJPEG is a plain run of JPEG pictures with no container around them, so joining the
        // files' bytes gives one valid stream.
        stream += readFile(part);
        // The factor is doubled to keep 1.5 bytes per pixel a whole number: 640x360 in yuv420p is
        // 230400 x 3 / 2 = 345600 bytes, and in rgb24 230400 x 6 / 2 = 691200.
        const size_t bytes = size_t(size[0]) * size[1] * c.bytesPerPixelTimes2 / 2;
        auto pictures = ffmpegPictures("-f mjpeg -i " + part, perPart, c.referenceFormat, bytes, c.filter);
        ASSERT_EQ(pictures.size(), size_t(perPart));
        reference.insert(reference.end(), pictures.begin(), pictures.end());
    }
    const std::string path = clipFolder() + "/size_change.mjpeg";
    {
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ASSERT_TRUE(out);
        std::fwrite(stream.data(), 1, stream.size(), out);
        // Closing flushes the buffered bytes, so it has to come before the camera opens the path.
        std::fclose(out);
    }
    LogRecorder log;
    Camera camera;
    camera.setInputFormat("mjpeg");
    camera.setFastJpegDecoding(c.fastJpeg);
    const std::vector<Picture> pictures = capture(camera, path, c.pixelFormat, 3 * perPart);
    ASSERT_EQ(pictures.size(), size_t(3 * perPart));
    for (int i = 0; i < 3 * perPart; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i));
        // Whole-number division finds the part: picture 4 gives 4 / 3 = 1, the 640x360 part.
        EXPECT_EQ(pictures[i].width, sizes[i / perPart][0]);
        EXPECT_EQ(pictures[i].height, sizes[i / perPart][1]);
        EXPECT_GE(psnr(pictures[i].bytes, reference[i]), 45.0);
    }
    // The expected texts carry the sizes that are left at the two changes; 1920x1080 comes last
    // and is never left.
    EXPECT_TRUE(log.contains("Resolution changed!,current width:1280,height:720"));
    EXPECT_TRUE(log.contains("Resolution changed!,current width:640,height:360"));
}

INSTANTIATE_TEST_SUITE_P(
    SizeChanges, CameraSizeChangeTest,
    ::testing::Values(SizeChangeCase{"Rgb24ThroughTurbo", true, 0, "rgb24", 6, ""},
                      SizeChangeCase{"Rgb24ThroughFfmpeg", false, 0, "rgb24", 6, ""},
                      SizeChangeCase{"Yuv420ThroughTurbo", true, 2, "yuv420p", 3, "scale=flags=fast_bilinear"},
                      SizeChangeCase{"Yuv420ThroughFfmpeg", false, 2, "yuv420p", 3, "scale=flags=fast_bilinear"}),
    [](const ::testing::TestParamInfo<SizeChangeCase>& info) { return std::string(info.param.name); });

// Sizes asked of a 1920x1080 clip: 960x540 is exactly half of it, 2560x1440 is larger than it, and
// 1280x720 is two thirds.
struct OutputSizeCase {
    const char* name;
    bool fastJpeg;
    int width;
    int height;
};

class CameraOutputSizeTest : public ::testing::TestWithParam<OutputSizeCase> {};

TEST_P(CameraOutputSizeTest, ScalesInTheSameConversion)
{
    const OutputSizeCase& c = GetParam();
    const std::string clip = mjpegClip(1920, 1080, 3);
    Camera camera;
    camera.setInputFormat("mjpeg");
    camera.setFastJpegDecoding(c.fastJpeg);
    camera.setOutputSize(c.width, c.height);
    const std::vector<Picture> pictures = capture(camera, clip, 0, 3);
    ASSERT_EQ(pictures.size(), 3u);
    // Packed rgb24 without row padding: 1280x720 makes 2764800 bytes, which must all lie in plane
    // 0 for the size check below to hold.
    const size_t bytes = size_t(c.width) * c.height * 3;
    const std::string scale = "scale=" + std::to_string(c.width) + ":" + std::to_string(c.height);
    const auto reference = ffmpegPictures("-f mjpeg -i " + clip, 3, "rgb24", bytes, scale);
    ASSERT_EQ(reference.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pictures[i].width, c.width);
        EXPECT_EQ(pictures[i].height, c.height);
        EXPECT_EQ(pictures[i].size[0], int(bytes));
        // Another scaling filter: close, not equal.
        EXPECT_GE(psnr(pictures[i].bytes, reference[i]), 25.0) << "picture " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    OutputSizes, CameraOutputSizeTest,
    ::testing::Values(OutputSizeCase{"HomePaneThroughTurbo", true, 1280, 720},
                      OutputSizeCase{"HomePaneThroughFfmpeg", false, 1280, 720},
                      OutputSizeCase{"ExactDctScale", true, 960, 540},
                      OutputSizeCase{"Enlarged", true, 2560, 1440}),
    [](const ::testing::TestParamInfo<OutputSizeCase>& info) { return std::string(info.param.name); });

} // namespace
