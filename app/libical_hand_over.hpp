#pragma once

// zol linked statically reads no calendar itself: the arguments it was started with, for
// the program it hands a calendar to.
void rememberArgumentsForCalendars(char* argv[]);
