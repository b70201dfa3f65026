#pragma once
#include <string>

namespace runtime {

// Writes a number for display: a blank before zero and positive values, "-" before
// negative ones, then at most fifteen significant digits with "." as the decimal mark and
// no trailing zeros (" 31", "-8", " 0.5", " 20.1999998092651"). Sizes of 1E+15 and more,
// or below 0.0001, take an exponent form (" 1E+15", " 4.76837158203125E-07").
std::string writeNumber(double value);

}  // namespace runtime
