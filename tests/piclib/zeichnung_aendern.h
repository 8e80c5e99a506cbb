#pragma once
// One edit to a drawing fixture, and what the label check says of a drawing: the wrong drawings of the
// check's tests are the fixtures with one change each.

#include <string>

#include "tools/piclib/raster.h"

// The size and bounds the fixtures are checked at.
extern const GroessenGrenzen vorlage_grenzen;
extern const BildGroesse vorlage_groesse;

// text with its first `alt` replaced by `neu`; a test fails where text holds no `alt`.
std::string ersetzt(std::string text, const std::string& alt, const std::string& neu);

// The shipped drawing `name` of resources/piclib/figuren/ with its first `alt` replaced by `neu`; as
// shipped where `alt` is empty.
std::string geaenderte_zeichnung(const std::string& name, const std::string& alt, const std::string& neu);

// What the label check says of svg; empty when it passes.
std::string beschriftungs_befund(const std::string& svg);

// Expects what a check says (`befund`) to be empty where `meldung` is empty, else to hold `meldung`;
// `fall` names the case in a failure.
void erwarte_befund(const std::string& befund, const std::string& meldung, const std::string& fall);
