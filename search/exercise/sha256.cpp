/*
 * Computes a SHA-256 digest of bytes held in memory. The input is taken in blocks of 64 bytes,
 * each mixed by compress into a state of eight words that carries over to the next block, so the
 * blocks must go in order. The full blocks are read in place; the rest is copied and padded, and
 * the final state is written out as the digest.
 */
#include "sha256.h"

#include <string>

namespace {

constexpr std::array<uint32_t, 64> kRounds = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// `by` must be from 1 to 31, since shifting a 32-bit value by 32 is undefined.
constexpr uint32_t rotate(uint32_t x, int by) {
  return (x >> by) | (x << (32 - by));
}

// Mixes one block into `state`; `block` must have 64 readable bytes. They are taken as unsigned so
// that a byte of 0x80 or more does not spread its sign into the word.
void compress(std::array<uint32_t, 8>& state, const unsigned char* block) {
  std::array<uint32_t, 64> w{};
  for (size_t t = 0; t < 16; ++t)
    w[t] = uint32_t(block[4 * t]) << 24 | uint32_t(block[4 * t + 1]) << 16 |
           uint32_t(block[4 * t + 2]) << 8 | uint32_t(block[4 * t + 3]);
  // Each later word is made from four earlier ones, the nearest two places back, so they must be
  // filled in rising order.
  for (size_t t = 16; t < 64; ++t) {
    const uint32_t s0 = rotate(w[t - 15], 7) ^ rotate(w[t - 15], 18) ^ (w[t - 15] >> 3);
    const uint32_t s1 = rotate(w[t - 2], 17) ^ rotate(w[t - 2], 19) ^ (w[t - 2] >> 10);
    w[t] = w[t - 16] + s0 + w[t - 7] + s1;
  }
  std::array<uint32_t, 8> v = state;
  for (size_t t = 0; t < 64; ++t) {
    const uint32_t s1 = rotate(v[4], 6) ^ rotate(v[4], 11) ^ rotate(v[4], 25);
    const uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
    const uint32_t t1 = v[7] + s1 + choice + kRounds[t] + w[t];
    const uint32_t s0 = rotate(v[0], 2) ^ rotate(v[0], 13) ^ rotate(v[0], 22);
    const uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
    // The right-hand side is built whole from the old values before it is assigned, so the shift
    // by one place needs no temporary copies.
    v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
  }
  // The rounds work on a copy, and their result is added to the state the block started from,
  // wrapping at 32 bits.
  for (size_t k = 0; k < 8; ++k) state[k] += v[k];
}

}  // namespace

std::array<uint8_t, 32> sha256(std::string_view bytes) {
  std::array<uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  // For 150 bytes this is 128: two blocks are read in place and 22 bytes go to the tail.
  const size_t whole = bytes.size() / 64 * 64;
  for (size_t at = 0; at < whole; at += 64)
    compress(state, reinterpret_cast<const unsigned char*>(bytes.data()) + at);
  // The tail, a one bit, zeros and the length in bits fill one or two last blocks.
  std::string tail(bytes.substr(whole));
  // The padding must leave exactly 8 bytes for the length. A tail of 55 bytes becomes 56 with this
  // byte and fills one block; a tail of 56 becomes 57, so zeros run on to 120 and the length ends
  // a second block at 128.
  tail += char(0x80);
  while (tail.size() % 64 != 56) tail += char(0);
  // The length is that of the whole input, not of the tail, and is written highest byte first.
  const uint64_t bits = uint64_t(bytes.size()) * 8;
  for (int shift = 56; shift >= 0; shift -= 8) tail += char((bits >> shift) & 0xff);
  for (size_t at = 0; at < tail.size(); at += 64)
    compress(state, reinterpret_cast<const unsigned char*>(tail.data()) + at);
  std::array<uint8_t, 32> digest{};
  // Writes each word from its highest byte: byte 5 is word 1 shifted right by 16, and the cast
  // keeps the lowest 8 bits.
  for (size_t k = 0; k < 32; ++k) digest[k] = uint8_t(state[k / 4] >> (24 - 8 * (k % 4)));
  return digest;
}
