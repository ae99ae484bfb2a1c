// views come here
