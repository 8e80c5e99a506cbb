#pragma once
// A runner that dies of a fault says where: the faulting thread's stack on stderr, then the
// signal's own end (the same status, a core where they are on), so that a crash met once in a long
// test run can be read from that run's log. Under the sanitizers their own report stays.
void berichte_abstuerze_mit_stapel();
