#include "image/jpeg_image.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t first
#include <new>

#include <jerror.h>
#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's colour space extensions (JCS_EXT_BGRA) are required"
#endif

namespace qf::image {
namespace {

// Everything that must survive a longjmp out of libjpeg lives here, outside the frame of
// the function that calls setjmp, so no local is read after the jump.
struct DecodeState {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errorManager{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    const JpegLimits* limits = nullptr;
    JpegError failure = JpegError::None;
    char message[JMSG_LENGTH_MAX] = {};
};

DecodeState& StateOf(j_common_ptr cinfo) {
    // cinfo is the first member, so the state starts where it does.
    return *reinterpret_cast<DecodeState*>(cinfo);
}

[[noreturn]] void Fail(j_common_ptr cinfo, JpegError error) {
    StateOf(cinfo).failure = error;
    std::longjmp(StateOf(cinfo).jump, 1);
}

// libjpeg's default ends the process; we jump back to the decoder instead.
[[noreturn]] void OnFatalError(j_common_ptr cinfo) {
    cinfo->err->format_message(cinfo, StateOf(cinfo).message);
    Fail(cinfo, JpegError::Corrupt);
}

// Level -1 is a warning about damaged data (truncation, bad Huffman codes): the rest of
// the picture would be made up, so it ends the decoding. Higher levels are trace output.
void OnMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    cinfo->err->num_warnings++;
    OnFatalError(cinfo);
}

void OnProgress(j_common_ptr cinfo) {
    DecodeState& s = StateOf(cinfo);
    if (s.cinfo.input_scan_number > s.limits->maxScans) {
        std::snprintf(s.message, sizeof s.message, "more than %d scans", s.limits->maxScans);
        Fail(cinfo, JpegError::TooLarge);
    }
}

std::uint32_t Bgra(int r, int g, int b) {
    return 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Adobe writes CMYK inverted (0 = full ink); others write it plain.
void CmykRowToBgra(const JSAMPLE* cmyk, std::uint32_t* out, JDIMENSION width, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        }
        out[x] = Bgra(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Decodes into `out`, whose pixel memory is allocated once the size is known. libjpeg's
// errors leave through longjmp to Run; nothing here has a destructor to skip.
void DecodeBody(DecodeState& s, std::span<const std::uint8_t> data, Picture& out) {
    jpeg_decompress_struct* cinfo = &s.cinfo;
    j_common_ptr common = reinterpret_cast<j_common_ptr>(cinfo);
    jpeg_create_decompress(cinfo);
    cinfo->mem->max_memory_to_use = s.limits->maxDecoderMemory;
    s.progress.progress_monitor = OnProgress;
    cinfo->progress = &s.progress;
    jpeg_mem_src(cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(cinfo, TRUE);

    const JpegLimits& limits = *s.limits;
    std::uint64_t pixels = std::uint64_t{cinfo->image_width} * cinfo->image_height;
    if (cinfo->image_width > static_cast<JDIMENSION>(limits.maxWidth) ||
        cinfo->image_height > static_cast<JDIMENSION>(limits.maxHeight) ||
        pixels > limits.maxPixels) {
        std::snprintf(s.message, sizeof s.message, "%u x %u pixels is too large",
                      static_cast<unsigned>(cinfo->image_width),
                      static_cast<unsigned>(cinfo->image_height));
        Fail(common, JpegError::TooLarge);
    }
    bool cmyk = false;
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        cinfo->out_color_space = JCS_EXT_BGRA;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo->out_color_space = JCS_CMYK;
        cmyk = true;
        break;
    default:
        std::snprintf(s.message, sizeof s.message, "colour space %d has no way to RGB",
                      static_cast<int>(cinfo->jpeg_color_space));
        Fail(common, JpegError::Unsupported);
    }

    jpeg_start_decompress(cinfo);
    JDIMENSION width = cinfo->output_width;
    bool allocated = true;
    try {
        out.pixels.resize(static_cast<std::size_t>(pixels));
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    if (!allocated) {
        std::snprintf(s.message, sizeof s.message, "no memory for the pixels");
        Fail(common, JpegError::TooLarge);
    }
    // No scaling was asked for, so the output has the checked size.
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(cinfo->output_height);
    // A CMYK row needs its own buffer; libjpeg frees it with the decoder.
    JSAMPARRAY cmykRow =
        cmyk ? cinfo->mem->alloc_sarray(common, JPOOL_IMAGE, width * 4, 1) : nullptr;
    while (cinfo->output_scanline < cinfo->output_height) {
        std::uint32_t* row = out.pixels.data() + std::size_t{cinfo->output_scanline} * width;
        if (cmyk) {
            jpeg_read_scanlines(cinfo, cmykRow, 1);
            CmykRowToBgra(cmykRow[0], row, width, cinfo->saw_Adobe_marker);
        } else {
            JSAMPROW target = reinterpret_cast<JSAMPROW>(row);
            jpeg_read_scanlines(cinfo, &target, 1);
        }
    }
    jpeg_finish_decompress(cinfo);
}

// The landing place of libjpeg's errors. Kept free of locals, so none can be clobbered.
JpegError Run(DecodeState& s, std::span<const std::uint8_t> data, Picture& out) {
    s.cinfo.err = jpeg_std_error(&s.errorManager);
    s.errorManager.error_exit = OnFatalError;
    s.errorManager.emit_message = OnMessage;
    if (setjmp(s.jump) == 0) DecodeBody(s, data, out);
    jpeg_destroy_decompress(&s.cinfo);
    return s.failure;
}

} // namespace

JpegResult DecodeJpeg(std::span<const std::uint8_t> data, const JpegLimits& limits) {
    JpegResult result;
    if (data.empty()) {
        result.error = JpegError::Empty;
        result.message = "no data";
        return result;
    }
    if (data.size() > limits.maxInputBytes || data.size() > 0xFFFFFFFFu) {
        result.error = JpegError::TooLarge;
        result.message = "input too large";
        return result;
    }
    DecodeState state;
    state.limits = &limits;
    result.error = Run(state, data, result.picture);
    if (!result.ok()) {
        result.message = state.message;
        result.picture = {};
    }
    return result;
}

} // namespace qf::image
