// Inside the platform: what a toolkit gives the timers shared by every platform (zegar_timery.cpp).
#pragma once

// UstawTimer outside a replay: odpal(numer) once, ms milliseconds from now, on the toolkit's loop.
void UzbrojTimerMaszyny(unsigned ms, void (*odpal)(int), int numer);
