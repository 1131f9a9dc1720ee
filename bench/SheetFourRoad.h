#pragma once
// Sheet 4 played through as a child plays it: a name and Enter on the start page, "Blaadje 4",
// then every variant the chooser offers, each exercise answered right to its end and left through
// the finish picture, and back to the start page.

#include <string>

namespace kk::bench {

class Driver;

// True when the road ran to its end; otherwise why not.
bool playSheetFour(Driver& driver, std::string& why);

} // namespace kk::bench
