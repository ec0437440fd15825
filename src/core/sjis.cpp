#include "core/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace zeka {
namespace {

constexpr char kShiftJis[] = "CP932";
constexpr char kUtf8[] = "UTF-8";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// One iconv descriptor per direction and thread, reset before every use.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`; on a sequence it cannot convert it calls onError(in, left, out) which
    // must consume input (advance in/left) and may append to out.
    template <typename OnError>
    std::string Run(std::string_view input, OnError onError) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char* in = const_cast<char*>(input.data());
        std::size_t left = input.size();
        char buffer[256];
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &left, &dst, &room);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (rc == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG)
                    continue;
                onError(in, left, out);
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        return out;
    }

  private:
    iconv_t cd_;
};

Converter& Decoder() {
    thread_local Converter converter(kUtf8, kShiftJis);
    return converter;
}

Converter& Encoder() {
    thread_local Converter converter(kShiftJis, kUtf8);
    return converter;
}

// Length of the UTF-8 sequence that starts with `lead`, 1 for a stray byte.
std::size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    return 1;
}

}  // namespace

std::string FromShiftJis(std::string_view bytes) {
    if (bytes.empty())
        return {};
    return Decoder().Run(bytes, [](char*& in, std::size_t& left, std::string& out) {
        // Skip the offending lead byte, and its trail byte when that forms a pair we
        // cannot map; a trail byte in the ASCII range is read again on its own, so that
        // ASCII after a broken or cut character is kept.
        std::size_t skip = 1;
        if (IsShiftJisLeadByte(static_cast<std::uint8_t>(*in)) && left >= 2) {
            const auto trail = static_cast<unsigned char>(in[1]);
            if (trail >= 0x80 && trail <= 0xFC)
                skip = 2;
        }
        in += skip;
        left -= skip;
        out.append(kReplacementUtf8);
    });
}

std::string FromShiftJis(std::span<const std::uint8_t> bytes) {
    return FromShiftJis(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string ToShiftJis(std::string_view utf8) {
    if (utf8.empty())
        return {};
    return Encoder().Run(utf8, [](char*& in, std::size_t& left, std::string& out) {
        std::size_t skip = 1;
        if (errno == EILSEQ) {
            // A well-formed character that CP932 lacks is skipped whole; a malformed
            // byte alone.
            const std::size_t length = Utf8Length(static_cast<unsigned char>(*in));
            bool wellFormed = length > 1 && length <= left;
            for (std::size_t i = 1; wellFormed && i < length; ++i) {
                wellFormed = (static_cast<unsigned char>(in[i]) & 0xC0) == 0x80;
            }
            if (wellFormed)
                skip = length;
        }
        in += skip;
        left -= skip;
        out.push_back('?');
    });
}

std::string ToShiftJisField(std::string_view utf8, std::size_t width) {
    std::string bytes = ToShiftJis(utf8);
    bytes.resize(width, ' ');
    return bytes;
}

}  // namespace zeka
