#pragma once
// How the C library's heap treats the program's large blocks: decoded and scaled pictures, back
// buffers and sounds, each of a few hundred kilobytes to several megabytes, made and let go as the
// child goes from screen to screen.

namespace kk {

// Large blocks get pages of their own and give them back to the system when they are freed.
// glibc would otherwise raise its threshold after the first large block is freed, serve later
// ones from the heap, and keep what they leave behind resident: 10 to 15 MB more after a few
// screens. Call first in main, before any thread starts.
void returnLargeBlocksToTheSystem();

} // namespace kk
