// star_atlas.cpp: positions to a hundredth of an hour and of a degree are far finer than the
// chart's pixels. Each table names its stars in a comment, in the order the figure counts them.
#include "tools/demo_pictures/star_atlas.h"

namespace demo_pictures {
namespace {

using Line = std::pair<int, int>;

// Betelgeuse, Rigel, Bellatrix, Saiph, Alnitak, Alnilam, Mintaka, Meissa.
constexpr AtlasStar ORION[] = {{5.92, 7.41, 0.5},  {5.24, -8.20, 0.1}, {5.42, 6.35, 1.6}, {5.80, -9.67, 2.1},
                               {5.68, -1.94, 1.8}, {5.60, -1.20, 1.7}, {5.53, -0.30, 2.2}, {5.59, 9.93, 3.4}};
constexpr Line ORION_FIGURE[] = {{7, 0}, {7, 2}, {0, 2}, {0, 4}, {2, 6}, {6, 5}, {5, 4}, {4, 3}, {6, 1}};

// Vega, epsilon, zeta, delta, Sheliak, Sulafat.
constexpr AtlasStar LYRA[] = {{18.62, 38.78, 0.0}, {18.74, 39.67, 4.7}, {18.75, 37.61, 4.3},
                              {18.91, 36.90, 4.3}, {18.83, 33.36, 3.5}, {18.98, 32.69, 3.2}};
constexpr Line LYRA_FIGURE[] = {{0, 1}, {0, 2}, {1, 2}, {2, 3}, {2, 4}, {4, 5}, {5, 3}};

// Deneb, Sadr, eta, Albireo, delta, Gienah, zeta, iota, kappa.
constexpr AtlasStar CYGNUS[] = {{20.69, 45.28, 1.3}, {20.37, 40.26, 2.2}, {19.94, 35.08, 3.9},
                                {19.51, 27.96, 3.1}, {19.75, 45.13, 2.9}, {20.77, 33.97, 2.5},
                                {21.22, 30.23, 3.2}, {19.50, 51.73, 3.8}, {19.29, 53.37, 3.8}};
constexpr Line CYGNUS_FIGURE[] = {{0, 1}, {1, 2}, {2, 3}, {4, 1}, {1, 5}, {5, 6}, {4, 7}, {7, 8}};

// Eltanin, Rastaban, nu, xi, delta, epsilon, chi, zeta, eta, theta, iota, Thuban, kappa, lambda.
constexpr AtlasStar DRACO[] = {{17.94, 51.49, 2.2}, {17.51, 52.30, 2.8}, {17.54, 55.18, 4.9}, {17.89, 56.87, 3.7},
                               {19.21, 67.66, 3.1}, {19.80, 70.27, 3.8}, {18.35, 72.73, 3.6}, {17.15, 65.71, 3.2},
                               {16.40, 61.51, 2.7}, {16.03, 58.57, 4.0}, {15.42, 58.97, 3.3}, {14.07, 64.38, 3.7},
                               {12.56, 69.79, 3.9}, {11.52, 69.33, 3.8}};
constexpr Line DRACO_FIGURE[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0},  {3, 4},   {4, 5},   {5, 6},
                                 {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {12, 13}};

// Altair, Tarazed, Alshain, delta, zeta, theta, lambda, eta, epsilon.
constexpr AtlasStar AQUILA[] = {{19.85, 8.87, 0.8},  {19.77, 10.61, 2.7}, {19.92, 6.41, 3.7},
                                {19.43, 3.11, 3.4},  {19.09, 13.86, 3.0}, {20.19, -0.82, 3.2},
                                {19.10, -4.88, 3.4}, {19.87, 1.01, 3.9},  {18.99, 15.07, 4.0}};
constexpr Line AQUILA_FIGURE[] = {{1, 0}, {0, 2}, {0, 3}, {3, 6}, {3, 4}, {4, 8}, {2, 7}, {7, 5}};

// Markab, Scheat, Algenib, Alpheratz, Enif, Homam, Biham, Matar, mu, lambda, iota, kappa, pi.
constexpr AtlasStar PEGASUS[] = {{23.08, 15.21, 2.5}, {23.06, 28.08, 2.4}, {0.22, 15.18, 2.8}, {0.14, 29.09, 2.1},
                                 {21.74, 9.88, 2.4},  {22.69, 10.83, 3.4}, {22.17, 6.20, 3.5}, {22.72, 30.22, 2.9},
                                 {22.83, 24.60, 3.5}, {22.78, 23.57, 3.9}, {22.12, 25.35, 3.8}, {21.74, 25.65, 4.1},
                                 {22.17, 33.18, 4.3}};
constexpr Line PEGASUS_FIGURE[] = {{0, 1}, {1, 3}, {3, 2}, {2, 0},   {0, 5},  {5, 6}, {6, 4},
                                   {1, 8}, {8, 9}, {9, 10}, {10, 11}, {1, 7}, {7, 12}};

// Dubhe, Merak, Phecda, Megrez, Alioth, Mizar, Alkaid, psi, mu, lambda, chi, nu, xi, upsilon,
// theta, iota, kappa, omicron, 23 UMa.
constexpr AtlasStar URSA_MAJOR[] = {{11.06, 61.75, 1.8}, {11.03, 56.38, 2.3}, {11.90, 53.69, 2.4}, {12.26, 57.03, 3.3},
                                    {12.90, 55.96, 1.8}, {13.40, 54.93, 2.2}, {13.79, 49.31, 1.9}, {11.16, 44.50, 3.0},
                                    {10.37, 41.50, 3.1}, {10.29, 42.91, 3.4}, {11.77, 47.78, 3.7}, {11.31, 33.09, 3.5},
                                    {11.30, 31.53, 3.8}, {9.85, 59.04, 3.8},  {9.55, 51.68, 3.2},  {8.99, 48.04, 3.1},
                                    {9.06, 47.16, 3.6},  {8.50, 60.72, 3.4},  {9.53, 63.06, 3.7}};
constexpr Line URSA_MAJOR_FIGURE[] = {{0, 1},   {1, 2},   {2, 3},   {3, 0},  {3, 4},  {4, 5},  {5, 6},
                                      {0, 18},  {18, 17}, {17, 13}, {13, 1}, {13, 14}, {14, 15}, {15, 16},
                                      {2, 10},  {10, 7},  {7, 8},   {8, 9},  {10, 11}, {11, 12}};

constexpr Constellation CONSTELLATIONS[] = {
    {"Orion", ORION, ORION_FIGURE, 0, -36},
    {"Lyra", LYRA, LYRA_FIGURE, 20, -16},
    {"Cygnus", CYGNUS, CYGNUS_FIGURE, -50, 12},
    {"Draco", DRACO, DRACO_FIGURE, 32, -40},
    {"Aquila", AQUILA, AQUILA_FIGURE, -41, 15},
    {"Pegasus", PEGASUS, PEGASUS_FIGURE, -30, 44},
    {"Ursa Major", URSA_MAJOR, URSA_MAJOR_FIGURE, -66, -9},
};

// Polaris and the Little Bear; Cassiopeia; then the brightest of the rest, east from Andromeda.
constexpr AtlasStar OTHERS[] = {
    {2.53, 89.26, 2.0},  {14.85, 74.16, 2.1}, {15.35, 71.83, 3.0}, {17.54, 86.59, 4.4}, {16.77, 82.04, 4.2},
    {15.73, 77.79, 4.3}, {16.29, 75.76, 5.0}, {0.68, 56.54, 2.2},  {0.15, 59.15, 2.3},  {0.95, 60.72, 2.5},
    {1.43, 60.24, 2.7},  {1.91, 63.67, 3.4},  {1.16, 35.62, 2.1},  {2.07, 42.33, 2.1},  {2.12, 23.46, 2.0},
    {3.41, 49.86, 1.8},  {3.14, 40.96, 2.1},  {3.79, 24.11, 2.9},  {4.60, 16.51, 0.9},  {5.28, 46.00, 0.1},
    {5.44, 28.61, 1.7},  {7.58, 31.89, 1.6},  {7.76, 28.03, 1.1},  {7.66, 5.22, 0.4},   {10.14, 11.97, 1.4},
    {11.82, 14.57, 2.1}, {12.93, 38.32, 2.9}, {13.04, 10.96, 2.8}, {14.26, 19.18, 0.0}, {15.58, 26.71, 2.2},
    {16.50, 21.49, 2.8}, {17.58, 12.56, 2.1},
};

}  // namespace

std::span<const Constellation> Constellations() { return CONSTELLATIONS; }
std::span<const AtlasStar> OtherBrightStars() { return OTHERS; }

}  // namespace demo_pictures
