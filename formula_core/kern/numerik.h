#pragma once
// Numeric helpers of the formula groups. Widget-free; no Qt.

// The real n-th root: 0 for 0, the negative root of a negative x when n is odd, NaN when n is even
// (or n < 1). Newton's method from 1, with a bounded number of steps so that no input can hang.
double nte_wurzel(double x, int n, double eps);

// n! for the whole part of n; 1 for n < 1, infinity from 171 on (without counting up to it).
double fakultaet(double n);

// Exclusive or and equivalence of two flags, on the bits as the reset button expects.
int entweder_oder(int a, int b);
int gleichwertig(int a, int b);

// The arcsine as atan2(q, √(1 − q·q)), so that q = ±1 gives exactly ±π/2. NaN, not 0, when 1 − q·q
// is negative or NaN: no angle has that sine, and a 0 would show a false angle as a result.
double arcsin(double q);
