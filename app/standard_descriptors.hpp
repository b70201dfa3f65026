#pragma once

// Which of the standard streams the program was started with closed.
struct ClosedStandardStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null on whichever of standard input, output and error is closed, as some
// launchers start programs. Left closed, the next file opened takes its number (the
// display's socket, say) and whatever is written to the stream goes into that file.
// Call it first, before anything opens a file.
ClosedStandardStreams openClosedStandardDescriptors();
