#pragma once

namespace gorven::test {

// Adam Hollis (RIN 1) married twice. Of his first marriage, Edith (5) is born before Daniel (4), and
// Frank (6) has no birth date; Gustav (7) is of his second. Edith's son Karl (11) and Daniel's daughter
// Ida (10) are first cousins who married: their daughter Lena (12) descends from Adam through both.
inline constexpr const char* kHollisFamily = R"(
person 1 M surname="Hollis" given="Adam" born="1800" bplace="Ashford|Kent|England" died="12 May 1870"
person 2 F surname="Wren" given="Bertha" born="1802" died="1838"
person 3 F surname="Marsh" given="Clara" born="Abt 1815"
person 4 M surname="Hollis" given="Daniel" born="1830"
person 5 F surname="Hollis" given="Edith" born="3 Mar 1826"
person 6 M surname="Hollis" given="Frank"
person 7 M surname="Hollis" given="Gustav" born="1842"
person 8 F surname="Pike" given="Hanna"
person 9 M surname="Lowe" given="Jakob" born="1820"
person 10 F surname="Hollis" given="Ida" born="1855"
person 11 M surname="Lowe" given="Karl" born="1850"
person 12 F surname="Lowe" given="Lena" born="1880"
couple 1 husband=1 wife=2 date="4 Jun 1825" place="Ashford|Kent|England"
couple 2 husband=1 wife=3 date="1840"
couple 3 husband=4 wife=8
couple 4 husband=9 wife=5
couple 5 husband=11 wife=10 date="1878"
child 4 of 1
child 5 of 1
child 6 of 1
child 7 of 2
child 10 of 3
child 11 of 4
child 12 of 5
)";

// Records no database program would write: Otto (RIN 1) is the son of his own son Paul (2).
inline constexpr const char* kLoopFamily = R"(
person 1 M surname="Roth" given="Otto"
person 2 M surname="Roth" given="Paul"
person 3 F surname="Sand" given="Rosa"
person 4 F surname="Tull" given="Vera"
couple 1 husband=1 wife=3
couple 2 husband=2 wife=4
child 2 of 1
child 1 of 2
)";

}  // namespace gorven::test
