// RC4 and Base64 against the vectors of their standards.
#include "ZTKit/Data/ZTBase64Encode.h"
#include "ZTKit/Data/ZTEncryptRC4.h"
#include "engine/core/Text.h"
#include "tests/support/EngineTest.h"

using namespace zentar;

namespace {

using Cipher = EngineTest;

// RC4 combines its keystream with the text by exclusive or, so enciphering zero bytes gives the
// keystream itself.
TEST_F(Cipher, Rc4GivesTheKeystreamsOfRfc6229) {
    const struct {
        int keyLength;  // The key is the bytes 1, 2, 3 and so on.
        std::size_t offset;
        const char* keystream;
    } vectors[] = {
        {5, 0, "b2396305f03dc027ccc3524a0a1118a8"},   {5, 16, "6982944f18fc82d589c403a47a0d0919"},
        {5, 256, "1cfcf62b03eddb641d77dfcf7f8d8c93"}, {5, 4096, "ff25b58995996707e51fbdf08b34d875"},
        {16, 0, "9ac7cc9a609d1ef7b2932899cde41b97"},  {32, 0, "eaa6bd25880bf93d3f5d1e4ca2611d91"},
    };
    for (const auto& [keyLength, offset, keystream] : vectors) {
        std::string key;
        while (std::ssize(key) < keyLength) key += static_cast<char>(key.size() + 1);
        std::string hex;
        // The stream cannot be entered midway, so for offset 4096 it enciphers 4112 bytes and
        // drops the first 4096. The cast keeps bytes above 127 from being printed as negative
        // numbers.
        for (const char byte : ZTEncryptRC4RC4(std::string(offset + 16, '\0'), key).value().substr(offset))
            hex += engine::format("%02x", static_cast<unsigned char>(byte));
        EXPECT_EQ(hex, keystream) << keyLength << " at " << offset;
    }
    EXPECT_FALSE(ZTEncryptRC4::encrypt("text", ""));
}

TEST_F(Cipher, Base64GivesTheVectorsOfRfc4648) {
    // The last pair reaches the two signs of the alphabet: its 24 bits split into 62, 63, 63 and
    // 62.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff\xfe", "+//+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(ZTBase64Encode::encode(bytes), text);
        EXPECT_EQ(ZTBase64Encode::decode(text), bytes);
    }
}

TEST_F(Cipher, Base64PassesOverForeignCharactersAndRefusesAStrayOne) {
    // The line break, the space and the byte 0xff are skipped, and reading ends at the padding, so
    // the second "Zm9v" adds nothing.
    EXPECT_EQ(ZTBase64Encode::decode("Zm\n9v Y\xffg==Zm9v"), "foob");
    // The last group lacks its padding and is dropped. A single character before padding is
    // refused instead, as its six bits make no byte.
    EXPECT_EQ(ZTBase64Encode::decode("Zm9vYmE"), "foo");
    EXPECT_FALSE(ZTBase64Encode::decode("Zm9vY="));
}

}  // namespace
