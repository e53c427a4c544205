#pragma once

#include <string>

class Dice;

// Damages a text in one to three ways. Most of them leave it well formed, so that they get past the parser.
std::string Mutate(std::string text, Dice& dice);
