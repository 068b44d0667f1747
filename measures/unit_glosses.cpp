// SPDX-License-Identifier: GPL-3.0-or-later
#include "unit_glosses.h"

namespace measures {
namespace {

// Finds an English gloss for a unit's Polish caption in one constant table covering mass, length,
// area, volume and temperature units. A row is keyed by the system's list text together with the
// unit's caption, and englishGloss walks the rows until both match. Nothing is built at run time
// and no state is kept, so calls may come in any order. The keys repeat texts that the category
// tables also hold, as the temperature rows do with the captions in temperatura.cpp, so a caption
// changed in one place has to be changed in the other.
struct Gloss {
    // The first half of the key, needed because captions repeat between systems: "funty" stands
    // under "polskie", "rosyjskie" and "ros. apteczne", and "włóki" means virgates under
    // "angielskie" but a Polish measure under "polskie". The category is not part of the key. That
    // works while no two categories use the same caption under the same list text, which holds for
    // the present rows; a new category that broke this would need a further key field.
    std::string_view listText;
    // The second half of the key, spelled exactly as in the unit table, with its abbreviations,
    // full stops and brackets: "cale" and "cale kw." are separate units with separate rows. Near
    // twins need care too. Under "rosyjskie", "czetwieriki" is the land measure and "czetweryki"
    // the measure of volume, so correcting one spelling to match the other would make two rows
    // share a key, and the later one could no longer be reached.
    std::string_view caption;
    // The text handed back on a match. It carries its own qualifier where the plain English name
    // would be ambiguous, as in "Polish pounds" beside "Russian pounds", so it can be read without
    // the list text. All three fields have the same type and the rows are filled by position, so
    // texts given in the wrong order still compile; the row would then simply fail to match, or
    // return the wrong text.
    std::string_view english;
};

// Plain names, or a few words where English has no name of its own; an
// empty gloss marks a caption that is English in the window.
constexpr Gloss glosses[] = {
    {"angielskie",    "grany",                     "grains"                             },
    {"angielskie",    "penny weights",             ""                                   },
    {"angielskie",    "uncje troy",                "troy ounces"                        },
    {"angielskie",    "funty troy",                "troy pounds"                        },
    {"angielskie",    "drams",                     ""                                   },
    {"angielskie",    "uncje",                     "ounces"                             },
    {"angielskie",    "funty (lbs)",               "pounds"                             },
    {"metryczne",     "miligramy",                 "milligrams"                         },
    {"metryczne",     "gramy",                     "grams"                              },
    {"metryczne",     "dekagramy",                 "decagrams"                          },
    {"metryczne",     "kilogramy",                 "kilograms"                          },
    {"metryczne",     "centnary",                  "quintals"                           },
    {"metryczne",     "tony",                      "tonnes"                             },
    {"polskie",       "grany",                     "Polish grains"                      },
    {"polskie",       "łuty",                     "Polish lots"                        },
    {"polskie",       "funty",                     "Polish pounds"                      },
    {"polskie",       "kamienie",                  "Polish stones"                      },
    {"polskie",       "centnary",                  "Polish hundredweights"              },
    {"rosyjskie",     "dole",                      "doli"                               },
    {"rosyjskie",     "zołotniki",                "zolotniks"                          },
    {"rosyjskie",     "łuty",                     "Russian lots"                       },
    {"rosyjskie",     "funty",                     "Russian pounds"                     },
    {"rosyjskie",     "pudy",                      "poods"                              },
    {"rosyjskie",     "berkowce",                  "berkovets"                          },
    {"ros. apteczne", "grany",                     "apothecaries' grains"               },
    {"ros. apteczne", "skrupuły",                 "scruples"                           },
    {"ros. apteczne", "drachmy",                   "drachms"                            },
    {"ros. apteczne", "uncje",                     "apothecaries' ounces"               },
    {"ros. apteczne", "funty",                     "apothecaries' pounds"               },

    {"drożne",       "mile pocztowe (prus.)",     "Prussian postal miles"              },
    {"drożne",       "mile geograficzne (niem.)", "German geographical miles"          },
    {"drożne",       "mile francuskie",           "French miles"                       },
    {"drożne",       "mile morskie (wł.)",       "Italian nautical miles"             },
    {"drożne",       "mile angielskie",           "English miles"                      },
    {"drożne",       "wiorsty rosyjskie",         "Russian versts"                     },
    {"drożne",       "mile polskie",              "Polish miles"                       },
    {"angielskie",    "cale",                      "inches"                             },
    {"angielskie",    "stopy",                     "feet"                               },
    {"angielskie",    "jardy",                     "yards"                              },
    {"angielskie",    "fathoms",                   ""                                   },
    {"angielskie",    "links",                     ""                                   },
    {"angielskie",    "chains",                    ""                                   },
    {"angielskie",    "furlongs",                  ""                                   },
    {"metryczne",     "milimetry",                 "millimetres"                        },
    {"metryczne",     "centymetry",                "centimetres"                        },
    {"metryczne",     "decymetry",                 "decimetres"                         },
    {"metryczne",     "metry",                     "metres"                             },
    {"metryczne",     "dekametry",                 "decametres"                         },
    {"metryczne",     "hektometry",                "hectometres"                        },
    {"metryczne",     "kilometry",                 "kilometres"                         },
    {"polskie",       "linie",                     "Polish lines"                       },
    {"polskie",       "cale",                      "Polish inches"                      },
    {"polskie",       "stopy",                     "Polish feet"                        },
    {"polskie",       "łokcie",                   "Polish ells"                        },
    {"polskie",       "sążnie",                  "Polish fathoms"                     },
    {"polskie",       "pręciki",                  "Polish small rods"                  },
    {"polskie",       "pręty",                    "Polish rods"                        },
    {"polskie",       "sznury miernicze",          "Polish surveyor's cords"            },
    {"rosyjskie",     "linie",                     "Russian lines"                      },
    {"rosyjskie",     "cale",                      "Russian inches"                     },
    {"rosyjskie",     "stopy",                     "Russian feet"                       },
    {"rosyjskie",     "sążnie",                  "sazhens (Russian fathoms)"          },
    {"rosyjskie",     "werszki",                   "vershoks"                           },
    {"rosyjskie",     "arszyny",                   "arshins"                            },

    {"angielskie",    "cale kw.",                  "square inches"                      },
    {"angielskie",    "stopy kw.",                 "square feet"                        },
    {"angielskie",    "jardy kw.",                 "square yards"                       },
    {"angielskie",    "akry",                      "acres"                              },
    {"angielskie",    "włóki",                   "virgates"                           },
    {"angielskie",    "hides of land",             ""                                   },
    {"angielskie",    "miles of land",             ""                                   },
    {"metryczne",     "milimetry kw.",             "square millimetres"                 },
    {"metryczne",     "centymetry kw.",            "square centimetres"                 },
    {"metryczne",     "metry kw.",                 "square metres"                      },
    {"metryczne",     "ary",                       "ares"                               },
    {"metryczne",     "hektary",                   "hectares"                           },
    {"metryczne",     "kilometry kw.",             "square kilometres"                  },
    {"polskie",       "cale kw.",                  "Polish square inches"               },
    {"polskie",       "stopy kw.",                 "Polish square feet"                 },
    {"polskie",       "łokcie kw.",               "Polish square ells"                 },
    {"polskie",       "pręty kw.",                "Polish square rods"                 },
    {"polskie",       "morgi",                     "Polish morgens"                     },
    {"polskie",       "stajania",                  "stajania (a Polish land measure)"   },
    {"polskie",       "włóki",                   "włókas (Polish hides)"            },
    {"polskie",       "łany",                     "łans (a Polish land measure)"      },
    {"rosyjskie",     "cale kw.",                  "Russian square inches"              },
    {"rosyjskie",     "stopy kw.",                 "Russian square feet"                },
    {"rosyjskie",     "sążnie kw.",              "square sazhens"                     },
    {"rosyjskie",     "czetwieriki",               "chetveriks (a Russian land measure)"},
    {"rosyjskie",     "osminniki",                 "osminniks (a Russian land measure)" },
    {"rosyjskie",     "dziesiatyny",               "desyatinas"                         },
    {"rosyjskie",     "dziesiatyny ekon.",         "economic desyatinas"                },

    {"angielskie",    "stopy sześć.",            "cubic feet"                         },
    {"angielskie",    "jardy sześć.",            "cubic yards"                        },
    {"angielskie",    "galony",                    "gallons"                            },
    {"angielskie",    "tony rejestrowe",           "register tons"                      },
    {"angielskie",    "łaszty",                   "lasts"                              },
    {"angielskie",    "baryłki",                  "barrels"                            },
    {"metryczne",     "mililitry (cm sześć.)",   "millilitres (cubic centimetres)"    },
    {"metryczne",     "litry (dm sześć.)",       "litres (cubic decimetres)"          },
    {"metryczne",     "hektolitry",                "hectolitres"                        },
    {"metryczne",     "metry sześć.",            "cubic metres"                       },
    {"polskie",       "kwaterki",                  "kwaterki (Polish quarter quarts)"   },
    {"polskie",       "kwarty",                    "Polish quarts"                      },
    {"polskie",       "garnce",                    "garnce (Polish pots)"               },
    {"polskie",       "korce",                     "korce (Polish bushels)"             },
    {"polskie",       "łokcie sześć.",          "Polish cubic ells"                  },
    {"polskie",       "sążnie sześć.",         "Polish cubic fathoms"               },
    {"rosyjskie",     "czarki",                    "charkas (cups)"                     },
    {"rosyjskie",     "krużki",                   "kruzhkas (mugs)"                    },
    {"rosyjskie",     "wiadra",                    "vedros (buckets)"                   },
    {"rosyjskie",     "czetweryki",                "chetveriks"                         },
    {"rosyjskie",     "czetwiert'y",               "chetverts"                          },
    {"rosyjskie",     "beczki",                    "bochkas (barrels)"                  },

    {"",              "stopnie Celsjusza",         "degrees Celsius"                    },
    {"",              "Kelwiny",                   "kelvins"                            },
    {"",              "stopnie Fahrenheita",       "degrees Fahrenheit"                 },
    {"",              "Rankiny",                   "degrees Rankine"                    },
    {"",              "stopnie Reaumura",          "degrees Réaumur"                   },
};

} // namespace

// The result has three cases: a gloss, an empty gloss for a caption that is already English, and
// nullopt for a pair the table does not hold. A caller that tells the last two apart must test the
// optional itself and not only whether the text is empty. The returned view points into a string
// literal, not into the arguments, so it stays valid for the whole run of the program, even after
// the strings passed in are gone.
std::optional<std::string_view> englishGloss(std::string_view listText, std::string_view caption) {
    // A linear search that stops at the first match. For "polskie" and "centnary" it passes the
    // "metryczne" row with the same caption, whose gloss is "quintals", because the list text
    // differs, and goes on to return "Polish hundredweights". Both comparisons are exact, byte by
    // byte: a different letter case, a stray space or another Unicode form of a Polish letter is a
    // miss. Each pair occurs once in the table, so the order of rows affects only how long a
    // search takes, not its result.
    for (const Gloss& gloss : glosses)
        if (gloss.listText == listText && gloss.caption == caption) return gloss.english;
    // Reached only after every row has been compared, so a miss costs a full pass over the table.
    // A unit added to a category without a row here ends up at this line, and so does a known
    // caption paired with the wrong system, such as "pudy" with "polskie". Neither raises an
    // error, so the caller has to be ready for a unit that has no gloss.
    return std::nullopt;
}

} // namespace measures
