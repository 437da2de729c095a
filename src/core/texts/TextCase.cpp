/*
 * Changes the case of UTF-8 text one code point at a time through utf8proc, and resolves the
 * plural marks of counted nouns. The case functions take characters off the front of a view, map
 * them and encode them again. `ToTitleCase` applies the others word by word.
 */
#include "core/texts/TextCase.h"

#include <utf8proc.h>

#include <algorithm>
#include <stdexcept>

#include "engine/draw/TextLayout.h"

namespace hf {
namespace {

// Takes the first character off `text`. A byte that begins none is taken as U+FFFD.
utf8proc_int32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
    // An invalid sequence gives a negative length. Dropping one byte then keeps the callers' loops
    // moving, and decoding resumes at the next byte. The text must not be empty.
    text.remove_prefix(length > 0 ? std::size_t(length) : 1);
    return length > 0 ? character : 0xfffd;
}

std::string Encoded(utf8proc_int32_t character) {
    // No code point takes more than four bytes in UTF-8.
    utf8proc_uint8_t bytes[4];
    return {bytes, bytes + utf8proc_encode_char(character, bytes)};
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower;
    while (!text.empty()) lower += Encoded(utf8proc_tolower(TakeCharacter(text)));
    return lower;
}

std::string FirstLetterToUpperCase(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("There is no first letter");
    const std::string first = Encoded(utf8proc_toupper(TakeCharacter(text)));
    return first + std::string(text);
}

std::string ToTitleCase(std::string_view text) {
    std::string title;
    while (!text.empty()) {
        // A word includes the separator that ends it, so "up-to" splits into "up-" and "to".
        // Without a separator `npos` is cut to the last index, and the word is all that remains.
        // It thus has at least one character, as `FirstLetterToUpperCase` requires.
        const std::size_t wordEnd = std::min(text.find_first_of(" \n-"), text.size() - 1) + 1;
        const std::string_view word = text.substr(0, wordEnd);
        // "HP " equals its own capitals and stays, while "hP " becomes "Hp ".
        title += word == ToUpper(word) ? std::string(word) : FirstLetterToUpperCase(ToLower(word));
        text.remove_prefix(wordEnd);
    }
    return title;
}

std::string Counted(std::string_view text, long long count) {
    std::string counted;
    while (!text.empty()) {
        const std::size_t open = text.find('(');
        const std::size_t close = open == std::string_view::npos ? open : text.find(')', open);
        const std::string_view ending =
            close == std::string_view::npos ? std::string_view{} : text.substr(open + 1, close - open - 1);
        if (ending != "s" && ending != "es") {
            // Copies only as far as the bracket, so that a mark further inside is still found: for
            // one, "(see coin(s))" becomes "(see coin)".
            const std::size_t kept = open == std::string_view::npos ? text.size() : open + 1;
            counted += text.substr(0, kept);
            text.remove_prefix(kept);
            continue;
        }
        counted += text.substr(0, open);
        if (count != 1) counted += ending;
        text.remove_prefix(close + 1);
    }
    return counted;
}

}  // namespace hf
