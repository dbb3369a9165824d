// wsprintf.cpp: formatting as the 16-bit wsprintf does it, into at most 1024 bytes.
// Conversions: %c, %d/%i, %u, %x/%X (16-bit: the promoted int argument is read back as a 16-bit
// word, as a 16-bit caller pushed it), %ld/%li, %lu, %lx/%lX (32-bit: pass a LONG or DWORD),
// %s (a const char*; a null one prints "(null)") and %%. Flags '-', '0' (numbers only, ignored
// with '-') and '#' (0x/0X before a nonzero hex value); a width; a precision (minimum digits
// for numbers, maximum characters for %s). A '%' before anything else prints that character;
// %c of zero prints nothing. Output past 1023 bytes is dropped; the answer counts what was kept.
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "platform/api/kernel_strings.h"
#include "platform/core/system.h"

namespace {

// The documented limit of one wsprintf, terminating zero included.
constexpr int WSPRINTF_MAX_BYTES = 1024;
// Widths and precisions beyond the output limit cannot change what is kept.
constexpr int FIELD_LIMIT = WSPRINTF_MAX_BYTES;

class Output {
public:
    explicit Output(char* out) : m_out(out) {}
    void Put(char c) {
        if (m_count < WSPRINTF_MAX_BYTES - 1) m_out[m_count++] = c;
    }
    void Repeat(char c, int n) {
        for (int i = 0; i < n; ++i) Put(c);
    }
    int Finish() {
        m_out[m_count] = '\0';
        return m_count;
    }

private:
    char* m_out;
    int m_count = 0;
};

struct FieldFormat {
    bool left = false;      // '-': pad on the right
    bool zero = false;      // '0': pad numbers with zeros
    bool alternate = false; // '#': 0x before hex
    int width = 0;
    int precision = -1;     // -1: none given
    bool isLong = false;    // 'l'
};

// Writes text padded to the field width.
void PutField(Output& out, const FieldFormat& field, const char* text, int length) {
    int pad = field.width > length ? field.width - length : 0;
    if (!field.left) out.Repeat(' ', pad);
    for (int i = 0; i < length; ++i) out.Put(text[i]);
    if (field.left) out.Repeat(' ', pad);
}

// A number: sign or prefix, precision zeros, digits, padded as the flags say.
void PutNumber(Output& out, const FieldFormat& field, std::uint32_t magnitude, bool negative, unsigned base, bool upper) {
    const char* digitSet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[16];
    int count = 0;
    do {
        digits[count++] = digitSet[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);

    char prefix[3] = {};
    int prefixLength = 0;
    if (negative) {
        prefix[prefixLength++] = '-';
    } else if (field.alternate && base == 16 && !(count == 1 && digits[0] == '0')) {
        prefix[prefixLength++] = '0';
        prefix[prefixLength++] = upper ? 'X' : 'x';
    }
    // A missing or zero precision means at least one digit, which the loop above always gives.
    int precisionZeros = field.precision > count ? field.precision - count : 0;
    int length = prefixLength + precisionZeros + count;
    int pad = field.width > length ? field.width - length : 0;

    if (!field.left && !field.zero) out.Repeat(' ', pad);
    for (int i = 0; i < prefixLength; ++i) out.Put(prefix[i]);
    if (!field.left && field.zero) out.Repeat('0', pad);
    out.Repeat('0', precisionZeros);
    while (count > 0) out.Put(digits[--count]);
    if (field.left) out.Repeat(' ', pad);
}

int ReadCount(const char*& p) {
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value < FIELD_LIMIT) value = value * 10 + (*p - '0');
        ++p;
    }
    return value < FIELD_LIMIT ? value : FIELD_LIMIT;
}

}  // namespace

int wsprintf(LPSTR out, LPCSTR format, ...) {
    if (out == nullptr || format == nullptr) {
        platform::Sys().Log().Error("wsprintf: null buffer or format");
        if (out != nullptr) out[0] = '\0';
        return 0;
    }
    Output output(out);
    va_list args;
    va_start(args, format);
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            output.Put(*p);
            continue;
        }
        ++p;
        FieldFormat field;
        for (;; ++p) {
            if (*p == '-') field.left = true;
            else if (*p == '0') field.zero = true;
            else if (*p == '#') field.alternate = true;
            else break;
        }
        field.width = ReadCount(p);
        if (*p == '.') {
            ++p;
            field.precision = ReadCount(p);
        }
        if (*p == 'l') {
            field.isLong = true;
            ++p;
        }
        switch (*p) {
            case '\0':
                --p;  // a lone '%' at the end: the loop's ++p then finds the terminator
                break;
            case 'd':
            case 'i': {
                std::int32_t value = field.isLong ? static_cast<std::int32_t>(va_arg(args, LONG))
                                                 : static_cast<std::int16_t>(va_arg(args, int));
                bool negative = value < 0;
                std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
                PutNumber(output, field, magnitude, negative, 10, false);
                break;
            }
            case 'u':
            case 'x':
            case 'X': {
                std::uint32_t value = field.isLong ? static_cast<std::uint32_t>(va_arg(args, DWORD))
                                                  : static_cast<std::uint16_t>(va_arg(args, int));
                unsigned base = *p == 'u' ? 10 : 16;
                PutNumber(output, field, value, false, base, *p == 'X');
                break;
            }
            case 'c': {
                char c = static_cast<char>(va_arg(args, int));
                if (c != '\0') PutField(output, field, &c, 1);
                break;
            }
            case 's': {
                const char* text = va_arg(args, const char*);
                if (text == nullptr) text = "(null)";
                int length = 0;
                int limit = field.precision >= 0 ? field.precision : FIELD_LIMIT;
                while (length < limit && text[length] != '\0') ++length;
                PutField(output, field, text, length);
                break;
            }
            default:
                output.Put(*p);  // "%%" and any character without a meaning here
                break;
        }
    }
    va_end(args);
    return output.Finish();
}
