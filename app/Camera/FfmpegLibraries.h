#pragma once
// FFmpeg's functions as the camera engine calls them, from its libraries opened on first use:
// the program starts without them and the two hundred libraries they bring along, which made
// every start (and every later library load) walk a much longer symbol search list.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavdevice/avdevice.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

#include <string>

// The functions by library: (library, function).
#define HX_FFMPEG_FUNCTIONS(F)                                                                     \
    F(avutil, av_frame_alloc)                                                                      \
    F(avutil, av_frame_free)                                                                       \
    F(avutil, av_frame_get_buffer)                                                                 \
    F(avutil, av_frame_unref)                                                                      \
    F(avutil, av_frame_copy)                                                                       \
    F(avutil, av_dict_set)                                                                         \
    F(avutil, av_dict_free)                                                                        \
    F(avutil, av_strerror)                                                                         \
    F(avutil, av_log_set_level)                                                                    \
    F(avutil, av_log_get_level)                                                                    \
    F(avutil, av_log_set_callback)                                                                 \
    F(avutil, av_rescale)                                                                          \
    F(avutil, av_rescale_q)                                                                        \
    F(swscale, sws_scale)                                                                          \
    F(swscale, sws_freeContext)                                                                    \
    F(swscale, sws_getCachedContext)                                                               \
    F(swscale, sws_getCoefficients)                                                                \
    F(swscale, sws_setColorspaceDetails)                                                           \
    F(avcodec, avcodec_alloc_context3)                                                             \
    F(avcodec, avcodec_free_context)                                                               \
    F(avcodec, avcodec_find_decoder)                                                               \
    F(avcodec, avcodec_parameters_to_context)                                                      \
    F(avcodec, avcodec_open2)                                                                      \
    F(avcodec, avcodec_send_packet)                                                                \
    F(avcodec, avcodec_receive_frame)                                                              \
    F(avcodec, av_packet_alloc)                                                                    \
    F(avcodec, av_packet_free)                                                                     \
    F(avcodec, av_packet_unref)                                                                    \
    F(avformat, avformat_alloc_context)                                                            \
    F(avformat, avformat_free_context)                                                             \
    F(avformat, avformat_open_input)                                                               \
    F(avformat, avformat_close_input)                                                              \
    F(avformat, avformat_find_stream_info)                                                         \
    F(avformat, av_find_input_format)                                                              \
    F(avformat, av_find_best_stream)                                                               \
    F(avformat, av_read_frame)                                                                     \
    F(avdevice, avdevice_register_all)

struct FfmpegFunctions {
#define HX_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    HX_FFMPEG_FUNCTIONS(HX_FFMPEG_POINTER)
#undef HX_FFMPEG_POINTER
};

// Opens the libraries once, on the first call from any thread. False, with the loader's message,
// when a library or one of its functions is missing; the functions are then all null.
bool LoadFfmpeg(std::string* error = nullptr);

// The functions, loaded by the first call. Callers that may run before a capture opened check
// LoadFfmpeg() first.
const FfmpegFunctions& Ffmpeg();
