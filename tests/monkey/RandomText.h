#pragma once
// Random texts a user might type or paste, in Windows-1251: numbers in every
// form the program reads (so that some solves get through), and junk: any
// byte, Cyrillic letters, tabs, and texts thousands of characters long.

#include <random>
#include <string>

class RandomText {
public:
    explicit RandomText(std::mt19937& random) : random_(random) {}

    // A text TextToFloat reads with this separator, though its value may lie
    // beyond the double range.
    std::string Number(char separator);
    // `length` bytes of anything, NUL included; Cyrillic letters, digits,
    // spaces and tabs come more often than the rest.
    std::string Junk(size_t length);
    // A number most of the time, else junk of up to a dozen bytes.
    std::string Entry(char separator);
    // Thousands of characters: a long digit string or long junk.
    std::string Long(char separator);
    // The same, short enough to type key by key in a few seconds.
    std::string LongTyped(char separator);

    int Below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    std::string LongOf(size_t length, char separator);
    std::string Digits(size_t count);
    char JunkByte();

    std::mt19937& random_;
};
