/*
 * Reads and writes Frames as binary PPM files with 8 bits a channel. ReadPpm checks the header
 * before it allocates or unpacks the pixels, and WritePpm packs them back into three bytes each.
 */
#include "Frame.h"

#include <fstream>
#include <stdexcept>

namespace hf::seeing {
namespace {

// The next number of a PPM header, past blanks and comments.
int ReadNumber(std::istream& in) {
    while (true) {
        in >> std::ws;
        if (in.peek() != '#') break;
        in.ignore(1 << 20, '\n');
    }
    // A number that cannot be read leaves -1 or 0 here, and ReadPpm refuses both for a size and
    // for the depth.
    int number = -1;
    in >> number;
    return number;
}

}  // namespace

Frame ReadPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic;
    if (!in || magic != "P6") throw std::runtime_error(path + " is not a binary PPM");
    Frame frame;
    frame.width = ReadNumber(in);
    frame.height = ReadNumber(in);
    const int depth = ReadNumber(in);
    // The limit of 16384 a side keeps the buffer below to at most 805306368 bytes.
    if (frame.width <= 0 || frame.height <= 0 || frame.width > 1 << 14 || frame.height > 1 << 14 || depth != 255) {
        throw std::runtime_error(path + " has a size or depth that is not supported");
    }
    // Exactly one blank ends the header. Skipping more could swallow pixel bytes that happen to
    // have a blank's value.
    in.get();
    std::vector<unsigned char> bytes(std::size_t(frame.width) * std::size_t(frame.height) * 3);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        throw std::runtime_error(path + " ends early");
    }
    frame.pixels.resize(bytes.size() / 3);
    for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
        // The bytes ff 80 00 become 0xff8000.
        frame.pixels[i] = std::uint32_t(bytes[3 * i]) << 16 | std::uint32_t(bytes[3 * i + 1]) << 8 | bytes[3 * i + 2];
    }
    return frame;
}

void WritePpm(const Frame& frame, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << frame.width << ' ' << frame.height << "\n255\n";
    std::vector<unsigned char> bytes;
    bytes.reserve(frame.pixels.size() * 3);
    for (std::uint32_t pixel : frame.pixels) {
        bytes.insert(bytes.end(), {static_cast<unsigned char>(Red(pixel)), static_cast<unsigned char>(Green(pixel)),
                                   static_cast<unsigned char>(Blue(pixel))});
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A file that could not be opened is caught here too, since the stream stays failed.
    if (!out) throw std::runtime_error("could not write " + path);
}

}  // namespace hf::seeing
