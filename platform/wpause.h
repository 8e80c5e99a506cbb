#pragma once
// The deliberate pauses of the program (the option row's 200 ms, the frames of the picture
// change). The original slept its one thread; here the pause first paints what is pending, so
// the frames are seen, and then sleeps without handling any input or other event: no handler
// can run inside a pause.

// Paints what changed in the visible windows since they were painted last (nothing else), then
// blocks the thread for the rest of the given time. Without `repaint` the windows stay as they
// were painted last, as the original's plain sleep left them: a change made just before the
// pause shows only after it.
void WPause(int milliseconds, bool repaint = true);

// Test switch: while on, pauses paint nothing and return at once. Nothing a user can reach
// changes it; the widget test fixture turns it on.
void WSetPausesOffForTests(bool aus);

// The milliseconds of all pauses asked for since the start (also while they are off), so a
// test can see that a pause was made.
long long WPausedMillisecondsTotal();
