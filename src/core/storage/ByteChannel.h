#pragma once

#include <cstddef>
#include <cstdint>

// The byte source the LZH codec reads from, one byte at a time. The bytes
// come from a buffer that the owner refills when it is used up, so a byte
// costs a compare and a load, and the owner's refill runs once a piece.
class TLzhByteSource {
public:
    virtual ~TLzhByteSource() = default;

    // Hands over the next byte; false at the end of the input.
    bool Get(std::uint8_t& byte)
    {
        if (next_ == end_ && !Refill()) return false;
        byte = *next_++;
        return true;
    }

protected:
    // Points next_ and end_ at fresh bytes; false (and no bytes) at the end.
    virtual bool Refill() = 0;
    const std::uint8_t* next_ = nullptr;
    const std::uint8_t* end_ = nullptr;
};

// The byte sink the LZH codec writes to, one byte at a time, into a buffer
// that the owner empties when it is full.
class TLzhByteSink {
public:
    virtual ~TLzhByteSink() = default;

    void Put(std::uint8_t byte)
    {
        if (next_ == end_) Drain();
        *next_++ = byte;
    }

protected:
    // Takes the bytes held and points next_ and end_ at free room.
    virtual void Drain() = 0;
    std::uint8_t* next_ = nullptr;
    std::uint8_t* end_ = nullptr;
};
